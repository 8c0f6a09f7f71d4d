// JavaScript the program's C code calls: SDL's, which emcc 3.1.6 does not
// pull in on its own, and the page's string helper.
mergeInto(LibraryManager.library, {
  quilto_page_needs__deps: ["$autoResumeAudioContext", "$dynCall", "$stringToNewUTF8"],
  quilto_page_needs: function () {},
});
