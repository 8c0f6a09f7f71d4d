; The per-user installer of the Windows edition, made by tools/windows/build.sh:
;   makensis -DVERSION=1.0.0 -DSTAGE=folder -DFILES=files.nsh -DICON=quilto.ico
;            -DOUTFILE=quilto-1.0.0-setup.exe quilto.nsi
; STAGE holds the zip's folder; FILES defines the macros InstallFiles and
; RemoveFiles, one line per file of it, so the uninstaller removes exactly
; what was installed and nothing a player put beside it.
; No administrator rights: the game goes into the user's own programs folder,
; the shortcut into the user's Start menu, the uninstall entry under HKCU.
; 64-bit, as the game is: a 64-bit Wine runs it without a 32-bit part.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include "MUI2.nsh"
!include "${FILES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quilto"

Name "Quilto"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Quilto"
; A folder chosen last time is offered again.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "Quilto ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "Quilto"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "Quilto ${VERSION} setup"
VIAddVersionKey /LANG=0 "CompanyName" "Quilto-Team"
VIAddVersionKey /LANG=0 "LegalCopyright" "Copyright (c) 2026 Quilto-Team"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quilto.exe"

!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

; The game's languages; the system's own is taken where it is one of them.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "PortugueseBR"

Section
  SetShellVarContext current
  SetOutPath "$INSTDIR"
  !insertmacro InstallFiles
  WriteUninstaller "$INSTDIR\uninstall.exe"
  SetOutPath "$INSTDIR"  ; the shortcut starts the game in its folder
  CreateShortcut "$SMPROGRAMS\Quilto.lnk" "$INSTDIR\quilto.exe" "" "$INSTDIR\quilto.exe" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Quilto"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Quilto-Team"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quilto.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

; The settings (.Quilto.ini in the profile, quilto\settings.conf in the
; application data) are the player's and stay, as on Linux.
Section "Uninstall"
  SetShellVarContext current
  Delete "$SMPROGRAMS\Quilto.lnk"
  !insertmacro RemoveFiles
  Delete "$INSTDIR\uninstall.exe"
  ; Only folders left empty go; anything a player put there stays.
  RMDir "$INSTDIR\licences"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
