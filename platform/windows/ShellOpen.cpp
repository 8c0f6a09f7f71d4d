#include "platform/windows/ShellOpen.h"

#include "platform/windows/WideText.h"

#include <windows.h>
#include <shellapi.h>

namespace plat::windows {

OpenResult shellFailure(intptr_t hInstApp, uint32_t lastError) {
    if (hInstApp == SE_ERR_NOASSOC || hInstApp == SE_ERR_ASSOCINCOMPLETE) return OpenResult::NoOpener;
    return lastError == ERROR_NO_ASSOCIATION ? OpenResult::NoOpener : OpenResult::OpenerFailed;
}

OpenResult openWithShell(std::string_view path) {
    const std::wstring file = widePath(path);
    if (file.empty()) return OpenResult::OpenerFailed;
    // COM for the shell's handlers; a thread may ask more than once.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    // No error box of the shell's own: the game tells the player itself.
    info.fMask = SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    info.lpFile = file.c_str();
    info.nShow = SW_SHOWNORMAL;
    const bool started = ShellExecuteExW(&info) != FALSE;
    const DWORD error = GetLastError();
    if (SUCCEEDED(com)) CoUninitialize();
    if (started) return OpenResult::Shown;
    return shellFailure(reinterpret_cast<intptr_t>(info.hInstApp), error);
}

}  // namespace plat::windows
