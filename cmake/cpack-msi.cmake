# SPDX-License-Identifier: MIT
#
# The installer, daydate-VERSION-win32.msi, made from the staged install of
# the component program (cmake/cpack-external.cmake includes it): wixl
# builds it from windows/daydate.wxs.in, and msibuild then adds what wixl
# has no element for, the system PATH, and sets the package code.
#
# The same bytes from two builds: wixl writes the time it runs into the
# summary information (created and last saved), which it reads from the
# clock alone, so faketime runs it at SOURCE_DATE_EPOCH; it gives the
# package a random package code, which msibuild replaces with one derived
# from the version and the files; the component codes it derives from the
# paths; the cabinet holds the files' times, which are SOURCE_DATE_EPOCH.

# The code that every version of daydate's installer shares: never change it
set(upgrade_code "442FF14F-1BC0-4E79-8156-83DF9898A669")

daydate_packing(source_dir maintainer homepage msi wixl msibuild faketime)
include("${packing_source_dir}/cmake/cpack-file-times.cmake")
set(stage "${CPACK_TEMPORARY_DIRECTORY}")
daydate_stage_times("${stage}")

# the files, in the order that the .wxs names them
set(files daydate.exe README.txt LICENSE.txt CHANGELOG.txt SECURITY.txt)
set(MSI_NOTICES no)
if(EXISTS "${stage}/THIRD-PARTY-NOTICES.txt")
  set(MSI_NOTICES yes)
  list(APPEND files THIRD-PARTY-NOTICES.txt)
endif()
set(contents "${CPACK_PACKAGE_VERSION}")
foreach(name IN LISTS files)
  if(NOT EXISTS "${stage}/${name}")
    message(FATAL_ERROR "the installer would hold ${name}, which the install did not stage")
  endif()
  file(SHA256 "${stage}/${name}" sum)
  string(APPEND contents " ${name}=${sum}")
endforeach()
# name-based UUIDs in the namespace of the upgrade code: one product for
# each version, one package for each set of files
string(UUID MSI_PRODUCT_CODE NAMESPACE "${upgrade_code}" NAME "daydate ${CPACK_PACKAGE_VERSION}"
       TYPE SHA1 UPPER)
string(UUID package_code NAMESPACE "${upgrade_code}" NAME "${contents}" TYPE SHA1 UPPER)
set(MSI_PRODUCT_CODE "{${MSI_PRODUCT_CODE}}")
# the component that remembers the install folder has no file to derive its
# code from: one code, from its registry value, for every version
string(UUID MSI_INSTALLDIR_CODE NAMESPACE "${upgrade_code}" NAME "HKLM\\Software\\daydate\\InstallDir"
       TYPE SHA1 UPPER)
set(MSI_INSTALLDIR_CODE "{${MSI_INSTALLDIR_CODE}}")
set(MSI_UPGRADE_CODE "{${upgrade_code}}")
set(MSI_VERSION "${CPACK_PACKAGE_VERSION}")
# the publisher's name, as Apps & features shows it, and the homepage; the
# configure lets neither hold < > or a quote, the homepage an & alone
string(REGEX REPLACE " <[^>]*>$" "" publisher "${packing_maintainer}")
string(REPLACE "&" "&amp;" MSI_PUBLISHER "${publisher}")
string(REPLACE "&" "&amp;" MSI_HOMEPAGE "${packing_homepage}")
# wixl takes the files by paths relative to the .wxs
file(RELATIVE_PATH MSI_STAGE "${CPACK_TOPLEVEL_DIRECTORY}" "${stage}")
set(wxs "${CPACK_TOPLEVEL_DIRECTORY}/daydate.wxs")
configure_file("${packing_source_dir}/windows/daydate.wxs.in" "${wxs}" @ONLY)

set(msi "${CPACK_TOPLEVEL_DIRECTORY}/${packing_msi}")
file(REMOVE "${msi}")
set(clock)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  string(TIMESTAMP at "%Y-%m-%d %H:%M:%S" UTC)     # SOURCE_DATE_EPOCH, as faketime reads it
  set(clock "${CMAKE_COMMAND}" -E env TZ=UTC0 "${packing_faketime}" -f "${at}")
endif()
execute_process(COMMAND ${clock} "${packing_wixl}" --arch x86 -o "${msi}" "${wxs}"
                WORKING_DIRECTORY "${CPACK_TOPLEVEL_DIRECTORY}" RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "wixl could not build ${msi} from ${wxs}")
endif()

# The folder onto the system PATH ("*"), set on install ("=") and taken off
# on removal ("-"), where Windows Installer's own actions write and remove
# it. It goes at the front ("[INSTALLDIR];[~]"): Windows takes it off from
# anywhere, but Wine's msiexec takes the separator after it along and leaves
# the one before, so at the end it would leave a ";" behind.
execute_process(COMMAND "${packing_msibuild}" "${msi}"
  -q "CREATE TABLE `Environment` (`Environment` CHAR(72) NOT NULL, `Name` CHAR(255) NOT NULL LOCALIZABLE, `Value` CHAR(255) LOCALIZABLE, `Component_` CHAR(72) NOT NULL PRIMARY KEY `Environment`)"
  -q "INSERT INTO `Environment` (`Environment`, `Name`, `Value`, `Component_`) VALUES ('PATH', '=-*PATH', '[INSTALLDIR];[~]', 'daydate.exe')"
  -q "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('RemoveEnvironmentStrings', 3300)"
  -q "INSERT INTO `InstallExecuteSequence` (`Action`, `Sequence`) VALUES ('WriteEnvironmentStrings', 5200)"
  -s "daydate ${MSI_VERSION}" "${publisher}" "Intel;1033" "{${package_code}}"
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "msibuild could not add the system PATH to ${msi}")
endif()
list(APPEND built "${msi}")
