; The Windows installer (NSIS), built by scripts/package-windows beside the zip:
;   makensis -DVERSION=1.0 -DSTAGE=<folder with slotmark.exe and slotmark-installed.txt> -DICON=<slotmark.ico>
;            -DOUTFILE=<setup.exe> slotmark.nsi
; A per-user install, no administrator asked: slotmark.exe into %LOCALAPPDATA%\Programs\Slotmark, a Start menu
; entry, and an entry in the user's Apps list (HKCU) that uninstalls it. The player's files (the preset names and
; the last folders used) are kept in %APPDATA%\Slotmark: slotmark-installed.txt beside the program tells it so,
; and the uninstaller removes only what the installer put in place, never that folder.
; Every text the installer shows is NSIS's own, in the languages Slotmark speaks, chosen by the Windows language.

Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Slotmark"

Name "Slotmark"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Slotmark"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

!include "MUI2.nsh"
!include "FileFunc.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\slotmark.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Polish"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Czech"
!insertmacro MUI_LANGUAGE "Hungarian"
!insertmacro MUI_LANGUAGE "Turkish"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "Slotmark"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "The Slotmark developers"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "Slotmark ${VERSION} Setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "The Slotmark developers, MIT License"

Section
  SetOutPath "$INSTDIR"
  File "${STAGE}/slotmark.exe"
  File "${STAGE}/slotmark-installed.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortCut "$SMPROGRAMS\Slotmark.lnk" "$INSTDIR\slotmark.exe"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Slotmark"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Slotmark developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\slotmark.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; What the installer put in place, and nothing else: %APPDATA%\Slotmark with the player's names stays.
Section "Uninstall"
  Delete "$SMPROGRAMS\Slotmark.lnk"
  Delete "$INSTDIR\slotmark.exe"
  Delete "$INSTDIR\slotmark-installed.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
