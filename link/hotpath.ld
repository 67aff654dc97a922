/* Written by tools/hotpath: what one query touches, gathered onto as few
   pages as it fits, for daydate linked against libstdc++ or libc++, made
   with the toolchains and of the build type below. After each pattern
   stand the builds whose link holds its section; "variant:" marks a
   processor's variant of a string function. After each link the build
   checks the patterns of its C++ library (cmake/hotpath-check.cmake);
   run tools/hotpath again to remake the script. */
/* toolchain libstdc++: GNU 12.2.0, glibc 2.36, libstdc++ 20220819 */
/* toolchain libc++: Clang 14.0.6, glibc 2.36, libc++ 14000 */
/* configuration: Release */
SECTIONS
{
  .text.hotpath :
  {
    KEEP (*crti.o(.fini)) /* libstdc++ libc++ */
    KEEP (*crtn.o(.fini)) /* libstdc++ libc++ */
    *crt1.o(.text) /* libstdc++ libc++ */
    *crtbeginT.o(.text) /* libstdc++ libc++ */
    *date.cpp.o(.text) /* libstdc++ libc++ */
    *libc.a:pthread_mutex_lock.o(.text) /* libstdc++ libc++ */
    *libc.a:pthread_mutex_unlock.o(.text) /* libstdc++ libc++ */
    *libgcc_eh.a:unwind-dw2-fde-dip.o(.text) /* libstdc++ libc++ */
    *libc.a:libc-start.o(.text) /* libstdc++ libc++ */
    *libc.a:libc-tls.o(.text) /* libstdc++ libc++ */
    *libc.a:errno-loc.o(.text) /* libstdc++ libc++ */
    *libc.a:memset-avx2-unaligned-erms.o(.text.avx) /* variant: libstdc++ libc++ */
    *libc.a:memset-sse2-unaligned-erms.o(.text) /* variant: libstdc++ libc++ */
    *libc.a:newlocale.o(.text) /* libstdc++ libc++ */
    *libc.a:uselocale.o(.text) /* libstdc++ libc++ */
    *libc.a:ctype-info.o(.text) /* libstdc++ libc++ */
    *libc.a:bsd-_setjmp.o(.text) /* libstdc++ libc++ */
    *libc.a:cxa_atexit.o(.text) /* libstdc++ libc++ */
    *libc.a:exit.o(.text) /* libstdc++ libc++ */
    *libc.a:getenv.o(.text) /* libstdc++ libc++ */
    *libc.a:iofflush.o(.text) /* libstdc++ libc++ */
    *libc.a:iofwrite.o(.text) /* libstdc++ libc++ */
    *libc.a:ioungetc.o(.text) /* libstdc++ libc++ */
    *libc.a:getc.o(.text) /* libstdc++ libc++ */
    *libc.a:fileops.o(.text) /* libstdc++ libc++ */
    *libc.a:strcmp-sse4_2.o(.text.sse4.2) /* libstdc++ libc++ */
    *libc.a:genops.o(.text) /* libstdc++ libc++ */
    *libc.a:libc-cleanup.o(.text) /* libstdc++ libc++ */
    *libc.a:malloc.o(.text) /* libstdc++ libc++ */
    *libc.a:memchr.o(.text) /* libstdc++ libc++ */
    *libc.a:memcmp.o(.text) /* libstdc++ libc++ */
    *libc.a:memcpy.o(.text) /* libstdc++ libc++ */
    *libc.a:memmove.o(.text) /* libstdc++ libc++ */
    *libc.a:mempcpy.o(.text) /* libstdc++ libc++ */
    *libc.a:memset.o(.text) /* libstdc++ libc++ */
    *libc.a:rawmemchr.o(.text) /* libstdc++ libc++ */
    *libc.a:stpcpy.o(.text) /* libstdc++ libc++ */
    *libc.a:strcasecmp_l.o(.text) /* libstdc++ libc++ */
    *libc.a:strchr.o(.text) /* libstdc++ libc++ */
    *libc.a:strchrnul.o(.text) /* libstdc++ libc++ */
    *libc.a:strcmp.o(.text) /* libstdc++ libc++ */
    *libc.a:strcpy.o(.text) /* libstdc++ libc++ */
    *libc.a:strcspn.o(.text) /* libstdc++ libc++ */
    *libc.a:strdup.o(.text) /* libstdc++ libc++ */
    *libc.a:strlen.o(.text) /* libstdc++ libc++ */
    *libc.a:strncase_l.o(.text) /* libstdc++ libc++ */
    *libc.a:strncmp.o(.text) /* libstdc++ libc++ */
    *libc.a:strnlen.o(.text) /* libstdc++ libc++ */
    *libc.a:strrchr.o(.text) /* libstdc++ libc++ */
    *libc.a:strstr.o(.text) /* libstdc++ libc++ */
    *libc.a:memcmp-sse2.o(.text) /* variant: libstdc++ libc++ */
    *libc.a:memmove-avx-unaligned-erms.o(.text.avx) /* variant: libstdc++ libc++ */
    *libc.a:memmove-ssse3.o(.text.ssse3) /* variant: libstdc++ libc++ */
    *libc.a:dl-sysdep.o(.text) /* libstdc++ libc++ */
    *libc.a:strchr-avx2.o(.text.avx) /* variant: libstdc++ libc++ */
    *libc.a:strcspn-sse4.o(.text.sse4.2) /* variant: libstdc++ libc++ */
    *libc.a:strlen-avx2.o(.text.avx) /* variant: libstdc++ libc++ */
    *libc.a:strlen-sse2.o(.text) /* variant: libstdc++ libc++ */
    *libc.a:strncmp-avx2.o(.text.avx) /* variant: libstdc++ libc++ */
    *libc.a:dl-lookup.o(.text) /* libstdc++ libc++ */
    *libc.a:strrchr-avx2.o(.text.avx) /* variant: libstdc++ libc++ */
    *libc.a:dl-object.o(.text) /* libstdc++ libc++ */
    *libc.a:strrchr-sse2.o(.text) /* variant: libstdc++ libc++ */
    *libc.a:wcscmp.o(.text) /* libstdc++ */
    *libc.a:wcslen.o(.text) /* libstdc++ libc++ */
    *libc.a:wmemchr.o(.text) /* libstdc++ libc++ */
    *libc.a:wmemset.o(.text) /* libstdc++ libc++ */
    *libc.a:wcsnlen.o(.text) /* libstdc++ libc++ */
    *libc.a:dl-setup_hash.o(.text) /* libstdc++ libc++ */
    *libc.a:_exit.o(.text) /* libstdc++ libc++ */
    *libc.a:fstat64.o(.text) /* libstdc++ libc++ */
    *libc.a:fstatat64.o(.text) /* libstdc++ libc++ */
    *libc.a:read.o(.text) /* libstdc++ libc++ */
    *libc.a:write.o(.text) /* libstdc++ libc++ */
    *libc.a:lseek64.o(.text) /* libstdc++ libc++ */
    *libc.a:getrlimit64.o(.text) /* libstdc++ libc++ */
    *libc.a:brk.o(.text) /* libstdc++ libc++ */
    *libc.a:sbrk.o(.text) /* libstdc++ libc++ */
    *libc.a:mprotect.o(.text) /* libstdc++ libc++ */
    *libc.a:init-misc.o(.text) /* libstdc++ libc++ */
    *libc.a:dl-debug.o(.text) /* libstdc++ libc++ */
    *libc.a:dl-find_object.o(.text) /* libstdc++ libc++ */
    *libc.a:dl-tls.o(.text) /* libstdc++ libc++ */
    *libc.a:dl-tls_init_tp.o(.text) /* libstdc++ libc++ */
    *libc.a:dl-tunables.o(.text) /* libstdc++ libc++ */
    *libc.a:dl-early_allocate.o(.text) /* libstdc++ libc++ */
    *libc.a:dl-profstub.o(.text) /* libstdc++ libc++ */
    *libc.a:dl-support.o(.text) /* libstdc++ libc++ */
    *libc.a:libc_early_init.o(.text) /* libstdc++ libc++ */
    *libc.a:init-first.o(.text) /* libstdc++ libc++ */
    *libc.a:setjmp.o(.text) /* libstdc++ libc++ */
    *libc.a:sigjmp.o(.text) /* libstdc++ libc++ */
    *libc.a:getrandom.o(.text) /* libstdc++ libc++ */
    *libc.a:filedoalloc.o(.text) /* libstdc++ libc++ */
    *libc.a:elision-conf.o(.text) /* libstdc++ libc++ */
    *libc.a:pthread_mutex_conf.o(.text) /* libstdc++ libc++ */
    *libc.a:stpncpy.o(.text) /* libstdc++ */
    *libc.a:strspn.o(.text) /* libstdc++ libc++ */
    *libc.a:wcschr.o(.text) /* libstdc++ libc++ */
    *libc.a:isatty.o(.text) /* libstdc++ libc++ */
    *libc.a:tcgetattr.o(.text) /* libstdc++ libc++ */
    *libc.a:dl-load.o(.text) /* libstdc++ libc++ */
    *libc.a:dl-minimal-malloc.o(.text) /* libstdc++ libc++ */
    *libc.a:dl-origin.o(.text) /* libstdc++ libc++ */
    *libc.a:dl-reloc.o(.text) /* libstdc++ libc++ */
    *libc.a:strsep.o(.text) /* libstdc++ libc++ */
    *date.cpp.o(.text.startup) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.text.startup._GLOBAL__sub_I_cxx11_locale_inst.cc) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.text.startup._GLOBAL__sub_I_cxx11_wlocale_inst.cc) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.text.startup._GLOBAL__sub_I_locale_inst.cc) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.text.startup._GLOBAL__sub_I_wlocale_inst.cc) /* libstdc++ */
    *libstdc++.a:eh_alloc.o(.text.startup._GLOBAL__sub_I_eh_alloc.cc) /* libstdc++ */
    *libstdc++.a:cxx11-ios_failure.o(.text.startup._GLOBAL__sub_I_cxx11_ios_failure.cc) /* libstdc++ */
    *libstdc++.a:system_error.o(.text.startup._GLOBAL__sub_I_system_error.cc) /* libstdc++ */
    *libstdc++.a:ios_init.o(.text._ZNSt8ios_base4InitC2Ev) /* libstdc++ */
    *libstdc++.a:ios_init.o(.text._ZNSt8ios_base4InitD2Ev) /* libstdc++ */
    *libstdc++.a:locale.o(.text._ZNSt6locale5facet18_S_initialize_onceEv) /* libstdc++ */
    *libstdc++.a:locale.o(.text._ZNSt6localeC2EPNS_5_ImplE) /* libstdc++ */
    *libstdc++.a:locale.o(.text._ZNSt6locale5facet15_S_get_c_localeEv) /* libstdc++ */
    *libstdc++.a:locale.o(.text._ZNSt6locale5facet13_S_get_c_nameEv) /* libstdc++ */
    *libstdc++.a:locale.o(.text._ZNSt6localeaSERKS_) /* libstdc++ */
    *libstdc++.a:locale.o(.text._ZNSt6localeD2Ev) /* libstdc++ */
    *libstdc++.a:locale.o(.text._ZNKSt6locale2id5_M_idEv) /* libstdc++ */
    *libstdc++.a:locale.o(.text._ZNSt6locale5_Impl16_M_install_facetEPKNS_2idEPKNS_5facetE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.text._ZNSt6locale5_ImplC2Em) /* libstdc++ */
    *libstdc++.a:locale_init.o(.text._ZNSt6locale18_S_initialize_onceEv) /* libstdc++ */
    *libstdc++.a:locale_init.o(.text._ZNSt6locale13_S_initializeEv) /* libstdc++ */
    *libstdc++.a:locale_init.o(.text._ZNSt6localeC2Ev) /* libstdc++ */
    *libstdc++.a:monetary_members.o(.text._ZNSt7__cxx1110moneypunctIcLb1EE24_M_initialize_moneypunctEP15__locale_structPKc) /* libstdc++ */
    *libstdc++.a:monetary_members.o(.text._ZNSt7__cxx1110moneypunctIcLb0EE24_M_initialize_moneypunctEP15__locale_structPKc) /* libstdc++ */
    *libstdc++.a:monetary_members.o(.text._ZNSt7__cxx1110moneypunctIwLb1EE24_M_initialize_moneypunctEP15__locale_structPKc) /* libstdc++ */
    *libstdc++.a:monetary_members.o(.text._ZNSt7__cxx1110moneypunctIwLb0EE24_M_initialize_moneypunctEP15__locale_structPKc) /* libstdc++ */
    *libstdc++.a:monetary_members_cow.o(.text._ZNSt10moneypunctIcLb1EE24_M_initialize_moneypunctEP15__locale_structPKc) /* libstdc++ */
    *libstdc++.a:monetary_members_cow.o(.text._ZNSt10moneypunctIcLb0EE24_M_initialize_moneypunctEP15__locale_structPKc) /* libstdc++ */
    *libstdc++.a:monetary_members_cow.o(.text._ZNSt10moneypunctIwLb1EE24_M_initialize_moneypunctEP15__locale_structPKc) /* libstdc++ */
    *libstdc++.a:monetary_members_cow.o(.text._ZNSt10moneypunctIwLb0EE24_M_initialize_moneypunctEP15__locale_structPKc) /* libstdc++ */
    *libstdc++.a:numeric_members.o(.text._ZNSt7__cxx118numpunctIcE22_M_initialize_numpunctEP15__locale_struct) /* libstdc++ */
    *libstdc++.a:numeric_members.o(.text._ZNSt7__cxx118numpunctIwE22_M_initialize_numpunctEP15__locale_struct) /* libstdc++ */
    *libstdc++.a:numeric_members_cow.o(.text._ZNSt8numpunctIcE22_M_initialize_numpunctEP15__locale_struct) /* libstdc++ */
    *libstdc++.a:numeric_members_cow.o(.text._ZNSt8numpunctIwE22_M_initialize_numpunctEP15__locale_struct) /* libstdc++ */
    *libstdc++.a:cow-locale_init.o(.text._ZNSt6locale5_Impl13_M_init_extraEPPNS_5facetE) /* libstdc++ */
    *libstdc++.a:ctype.o(.text._ZNKSt5ctypeIcE13_M_widen_initEv) /* libstdc++ */
    *libstdc++.a:ctype.o(.text._ZNSt5ctypeIwEC2Em) /* libstdc++ */
    *libstdc++.a:ctype_configure_char.o(.text._ZNSt5ctypeIcEC2EPKtbm) /* libstdc++ */
    *libstdc++.a:ctype_members.o(.text._ZNKSt5ctypeIwE19_M_convert_to_wmaskEt) /* libstdc++ */
    *libstdc++.a:ctype_members.o(.text._ZNSt5ctypeIwE19_M_initialize_ctypeEv) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.text._ZNSt7__cxx118messagesIcEC2Em) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.text._ZNKSt19istreambuf_iteratorIcSt11char_traitsIcEE6_M_getEv) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.text._ZNSt7__cxx118messagesIwEC2Em) /* libstdc++ */
    *libstdc++.a:ext11-inst.o(.text._ZN9__gnu_cxx18stdio_sync_filebufIcSt11char_traitsIcEE5uflowEv) /* libstdc++ */
    *libstdc++.a:ext11-inst.o(.text._ZN9__gnu_cxx18stdio_sync_filebufIcSt11char_traitsIcEE9underflowEv) /* libstdc++ */
    *libstdc++.a:ext11-inst.o(.text._ZN9__gnu_cxx18stdio_sync_filebufIcSt11char_traitsIcEE4syncEv) /* libstdc++ */
    *libstdc++.a:ext11-inst.o(.text._ZN9__gnu_cxx18stdio_sync_filebufIwSt11char_traitsIwEE4syncEv) /* libstdc++ */
    *libstdc++.a:ext11-inst.o(.text._ZN9__gnu_cxx18stdio_sync_filebufIcSt11char_traitsIcEE6xsputnEPKcl) /* libstdc++ */
    *libstdc++.a:ext11-inst.o(.text._ZN9__gnu_cxx18stdio_sync_filebufIcSt11char_traitsIcEE8overflowEi) /* libstdc++ */
    *libstdc++.a:ios-inst.o(.text._ZNSt9basic_iosIcSt11char_traitsIcEE5clearESt12_Ios_Iostate) /* libstdc++ */
    *libstdc++.a:ios-inst.o(.text._ZNSt9basic_iosIcSt11char_traitsIcEE15_M_cache_localeERKSt6locale) /* libstdc++ */
    *libstdc++.a:ios-inst.o(.text._ZNSt9basic_iosIcSt11char_traitsIcEE4initEPSt15basic_streambufIcS1_E) /* libstdc++ */
    *libstdc++.a:ios-inst.o(.text._ZNSt9basic_iosIwSt11char_traitsIwEE15_M_cache_localeERKSt6locale) /* libstdc++ */
    *libstdc++.a:ios-inst.o(.text._ZNSt9basic_iosIwSt11char_traitsIwEE4initEPSt15basic_streambufIwS1_E) /* libstdc++ */
    *libstdc++.a:ios.o(.text._ZNSt8ios_baseC2Ev) /* libstdc++ */
    *libstdc++.a:istream-inst.o(.text._ZNSi6sentryC2ERSib) /* libstdc++ */
    *libstdc++.a:istream-inst.o(.text._ZNSirsERi) /* libstdc++ */
    *libstdc++.a:istream-inst.o(.text._ZNSi4peekEv) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.text._ZSt9use_facetISt7num_getIcSt19istreambuf_iteratorIcSt11char_traitsIcEEEERKT_RKSt6locale) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.text._ZSt9use_facetISt7num_putIcSt19ostreambuf_iteratorIcSt11char_traitsIcEEEERKT_RKSt6locale) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.text._ZSt9has_facetISt7num_getIcSt19istreambuf_iteratorIcSt11char_traitsIcEEEEbRKSt6locale) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.text._ZSt9has_facetISt7num_putIcSt19ostreambuf_iteratorIcSt11char_traitsIcEEEEbRKSt6locale) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.text._ZNSt11__timepunctIcEC2EPSt17__timepunct_cacheIcEm) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.text._ZNSt8messagesIcEC2Em) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.text._ZSt9use_facetISt5ctypeIcEERKT_RKSt6locale) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.text._ZNKSt11__use_cacheISt16__numpunct_cacheIcEEclERKSt6locale.isra.0) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.text._ZSt9has_facetISt5ctypeIcEEbRKSt6locale) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.text._ZSt13__int_to_charIcmEiPT_T0_PKS0_St13_Ios_Fmtflagsb) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.text._ZNKSt7num_putIcSt19ostreambuf_iteratorIcSt11char_traitsIcEEE13_M_insert_intIlEES3_S3_RSt8ios_basecT_) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.text._ZNKSt7num_putIcSt19ostreambuf_iteratorIcSt11char_traitsIcEEE6do_putES3_RSt8ios_basecl) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.text._ZNKSt19istreambuf_iteratorIcSt11char_traitsIcEE5equalERKS2_) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.text._ZNKSt7num_getIcSt19istreambuf_iteratorIcSt11char_traitsIcEEE14_M_extract_intIlEES3_S3_S3_RSt8ios_baseRSt12_Ios_IostateRT_) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.text._ZNKSt7num_getIcSt19istreambuf_iteratorIcSt11char_traitsIcEEE6do_getES3_S3_RSt8ios_baseRSt12_Ios_IostateRl) /* libstdc++ */
    *libstdc++.a:ostream-inst.o(.text._ZNSo5flushEv) /* libstdc++ */
    *libstdc++.a:ostream-inst.o(.text._ZNSo6sentryC2ERSo) /* libstdc++ */
    *libstdc++.a:ostream-inst.o(.text._ZNSo3putEc) /* libstdc++ */
    *libstdc++.a:ostream-inst.o(.text._ZSt16__ostream_insertIcSt11char_traitsIcEERSt13basic_ostreamIT_T0_ES6_PKS3_l) /* libstdc++ */
    *libstdc++.a:ostream-inst.o(.text._ZNSo9_M_insertIlEERSoT_) /* libstdc++ */
    *libstdc++.a:ostream-inst.o(.text._ZNSolsEi) /* libstdc++ */
    *libstdc++.a:ostream-inst.o(.text._ZNSt13basic_ostreamIwSt11char_traitsIwEE5flushEv) /* libstdc++ */
    *libstdc++.a:ostream-inst.o(.text._ZNSt13basic_ostreamIwSt11char_traitsIwEE6sentryC2ERS2_) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.text._ZSt9use_facetISt7num_getIwSt19istreambuf_iteratorIwSt11char_traitsIwEEEERKT_RKSt6locale) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.text._ZSt9use_facetISt7num_putIwSt19ostreambuf_iteratorIwSt11char_traitsIwEEEERKT_RKSt6locale) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.text._ZSt9has_facetISt7num_getIwSt19istreambuf_iteratorIwSt11char_traitsIwEEEEbRKSt6locale) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.text._ZSt9has_facetISt7num_putIwSt19ostreambuf_iteratorIwSt11char_traitsIwEEEEbRKSt6locale) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.text._ZNSt11__timepunctIwEC2EPSt17__timepunct_cacheIwEm) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.text._ZNSt8messagesIwEC2Em) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.text._ZSt9use_facetISt5ctypeIwEERKT_RKSt6locale) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.text._ZSt9has_facetISt5ctypeIwEEbRKSt6locale) /* libstdc++ */
    *libstdc++.a:dyncast.o(.text.__dynamic_cast) /* libstdc++ */
    *libstdc++.a:eh_catch.o(.text._ZSt18uncaught_exceptionv) /* libstdc++ */
    *libstdc++.a:eh_globals.o(.text.__cxa_get_globals) /* libstdc++ */
    *libstdc++.a:si_class_type_info.o(.text._ZNK10__cxxabiv120__si_class_type_info12__do_dyncastElNS_17__class_type_info10__sub_kindEPKS1_PKvS4_S6_RNS1_16__dyncast_resultE) /* libstdc++ */
    *libstdc++.a:vmi_class_type_info.o(.text._ZNK10__cxxabiv121__vmi_class_type_info12__do_dyncastElNS_17__class_type_info10__sub_kindEPKS1_PKvS4_S6_RNS1_16__dyncast_resultE) /* libstdc++ */
    *libstdc++.a:c++locale.o(.text._ZNSt6locale5facet18_S_create_c_localeERP15__locale_structPKcS2_) /* libstdc++ */
    *libstdc++.a:codecvt.o(.text._ZNSt7codecvtIcc11__mbstate_tEC2Em) /* libstdc++ */
    *libstdc++.a:codecvt.o(.text._ZNSt7codecvtIwc11__mbstate_tEC2Em) /* libstdc++ */
    *libstdc++.a:ios_locale.o(.text._ZNSt8ios_base7_M_initEv) /* libstdc++ */
    *libstdc++.a:time_members.o(.text._ZNSt11__timepunctIcE23_M_initialize_timepunctEP15__locale_struct) /* libstdc++ */
    *libstdc++.a:time_members.o(.text._ZNSt11__timepunctIwE23_M_initialize_timepunctEP15__locale_struct) /* libstdc++ */
    *libstdc++.a:cxx11-ios_failure.o(.text._ZN12_GLOBAL__N_113constant_initD2Ev) /* libstdc++ */
    *libstdc++.a:system_error.o(.text._ZN12_GLOBAL__N_113constant_initINS_22generic_error_categoryEED2Ev) /* libstdc++ */
    *libstdc++.a:system_error.o(.text._ZN12_GLOBAL__N_113constant_initINS_21system_error_categoryEED2Ev) /* libstdc++ */
    *libc.a:putc.o(.text) /* libstdc++ */
    *libc.a:pthread_once.o(.text) /* libstdc++ libc++ */
    *libc.a:memcmp-avx2-movbe.o(.text.avx) /* variant: libstdc++ libc++ */
    *libc.a:strcmp-avx2.o(.text.avx) /* variant: libstdc++ libc++ */
    *libc.a:btowc.o(.text) /* libstdc++ libc++ */
    *libc.a:wctob.o(.text) /* libstdc++ */
    *libc.a:wctype_l.o(.text) /* libstdc++ */
    *libc.a:cleanup_compat.o(.text) /* libstdc++ libc++ */
    *libc.a:gconv_simple.o(.text) /* libstdc++ libc++ */
    *libc++.a:cxa_guard.cpp.o(.text.unlikely.__cxa_guard_acquire) /* libc++ */
    *libc++.a:cxa_guard.cpp.o(.text.unlikely.__cxa_guard_release) /* libc++ */
    *libc++.a:iostream.cpp.o(.text.startup) /* libc++ */
    *date.cpp.o(.text._ZNSt3__124__put_character_sequenceIcNS_11char_traitsIcEEEERNS_13basic_ostreamIT_T0_EES7_PKS4_m) /* libc++ */
    *date.cpp.o(.text._ZNSt3__116__pad_and_outputIcNS_11char_traitsIcEEEENS_19ostreambuf_iteratorIT_T0_EES6_PKS4_S8_S8_RNS_8ios_baseES4_) /* libc++ */
    *libc++.a:ios.cpp.o(.text._ZNKSt3__18ios_base6getlocEv) /* libc++ */
    *libc++.a:ios.cpp.o(.text._ZNSt3__18ios_base5clearEj) /* libc++ */
    *libc++.a:ios.cpp.o(.text._ZNSt3__18ios_base4initEPv) /* libc++ */
    *libc++.a:ios.instantiations.cpp.o(.text._ZNSt3__115basic_streambufIcNS_11char_traitsIcEEEC2Ev) /* libc++ */
    *libc++.a:ios.instantiations.cpp.o(.text._ZNSt3__113basic_istreamIcNS_11char_traitsIcEEE6sentryC2ERS3_b) /* libc++ */
    *libc++.a:ios.instantiations.cpp.o(.text._ZNSt3__113basic_ostreamIcNS_11char_traitsIcEEE5flushEv) /* libc++ */
    *libc++.a:ios.instantiations.cpp.o(.text._ZNSt3__113basic_istreamIcNS_11char_traitsIcEEErsERi) /* libc++ */
    *libc++.a:ios.instantiations.cpp.o(.text._ZNSt3__138__input_arithmetic_with_numeric_limitsIicNS_11char_traitsIcEEEERNS_13basic_istreamIT0_T1_EES7_RT_) /* libc++ */
    *libc++.a:ios.instantiations.cpp.o(.text._ZNSt3__113basic_istreamIcNS_11char_traitsIcEEE4peekEv) /* libc++ */
    *libc++.a:ios.instantiations.cpp.o(.text._ZNSt3__113basic_ostreamIcNS_11char_traitsIcEEE6sentryC2ERS3_) /* libc++ */
    *libc++.a:ios.instantiations.cpp.o(.text._ZNSt3__113basic_ostreamIcNS_11char_traitsIcEEE6sentryD2Ev) /* libc++ */
    *libc++.a:ios.instantiations.cpp.o(.text._ZNSt3__113basic_ostreamIcNS_11char_traitsIcEEElsEi) /* libc++ */
    *libc++.a:ios.instantiations.cpp.o(.text._ZNSt3__113basic_ostreamIcNS_11char_traitsIcEEE3putEc) /* libc++ */
    *libc++.a:ios.instantiations.cpp.o(.text._ZNSt3__115basic_streambufIwNS_11char_traitsIwEEEC2Ev) /* libc++ */
    *libc++.a:ios.instantiations.cpp.o(.text._ZNSt3__113basic_ostreamIwNS_11char_traitsIwEEE5flushEv) /* libc++ */
    *libc++.a:ios.instantiations.cpp.o(.text._ZNSt3__113basic_ostreamIwNS_11char_traitsIwEEE6sentryC2ERS3_) /* libc++ */
    *libc++.a:ios.instantiations.cpp.o(.text._ZNSt3__113basic_ostreamIwNS_11char_traitsIwEEE6sentryD2Ev) /* libc++ */
    *libc++.a:iostream.cpp.o(.text._ZNSt3__19DoIOSInitC2Ev) /* libc++ */
    *libc++.a:iostream.cpp.o(.text._ZNSt3__111__stdoutbufIcEC2EP8_IO_FILEP11__mbstate_t) /* libc++ */
    *libc++.a:iostream.cpp.o(.text._ZNSt3__111__stdoutbufIwEC2EP8_IO_FILEP11__mbstate_t) /* libc++ */
    *libc++.a:iostream.cpp.o(.text._ZNSt3__19DoIOSInitD2Ev) /* libc++ */
    *libc++.a:iostream.cpp.o(.text._ZNSt3__18ios_base4InitC2Ev) /* libc++ */
    *libc++.a:iostream.cpp.o(.text._ZNSt3__18ios_base4InitD2Ev) /* libc++ */
    *libc++.a:iostream.cpp.o(.text._ZNSt3__110__stdinbufIcE5imbueERKNS_6localeE) /* libc++ */
    *libc++.a:iostream.cpp.o(.text._ZNSt3__110__stdinbufIcE9underflowEv) /* libc++ */
    *libc++.a:iostream.cpp.o(.text._ZNSt3__110__stdinbufIcE5uflowEv) /* libc++ */
    *libc++.a:iostream.cpp.o(.text._ZNSt3__110__stdinbufIcE9__getcharEb) /* libc++ */
    *libc++.a:iostream.cpp.o(.text._ZNSt3__111__stdoutbufIcE4syncEv) /* libc++ */
    *libc++.a:iostream.cpp.o(.text._ZNSt3__111__stdoutbufIcE6xsputnEPKcl) /* libc++ */
    *libc++.a:iostream.cpp.o(.text._ZNSt3__111__stdoutbufIcE8overflowEi) /* libc++ */
    *libc++.a:iostream.cpp.o(.text._ZNSt3__110__stdinbufIwE5imbueERKNS_6localeE) /* libc++ */
    *libc++.a:iostream.cpp.o(.text._ZNSt3__111__stdoutbufIwE4syncEv) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNKSt3__17num_getIcNS_19istreambuf_iteratorIcNS_11char_traitsIcEEEEE6do_getES4_S4_RNS_8ios_baseERjRl) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNKSt3__17num_getIcNS_19istreambuf_iteratorIcNS_11char_traitsIcEEEEE15__do_get_signedIlEES4_S4_S4_RNS_8ios_baseERjRT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__19__num_getIcE17__stage2_int_loopEciPcRS2_RjcRKNS_12basic_stringIcNS_11char_traitsIcEENS_9allocatorIcEEEEPjRSD_S2_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__19__num_getIcE17__stage2_int_prepERNS_8ios_baseEPcRc) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNKSt3__17num_putIcNS_19ostreambuf_iteratorIcNS_11char_traitsIcEEEEE6do_putES4_RNS_8ios_baseEcl) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNKSt3__17num_putIcNS_19ostreambuf_iteratorIcNS_11char_traitsIcEEEEE17__do_put_integralIlEES4_S4_RNS_8ios_baseEcT_PKc) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__119__libcpp_snprintf_lEPcmP15__locale_structPKcz) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__19__num_putIcE21__widen_and_group_intEPcS2_S2_S2_RS2_S3_RKNS_6localeE) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__impC2Em) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_7collateIcEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_7collateIwEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_5ctypeIcEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_5ctypeIwEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_7codecvtIcc11__mbstate_tEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_7codecvtIwc11__mbstate_tEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_7codecvtIDsc11__mbstate_tEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_7codecvtIDic11__mbstate_tEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_7codecvtIDsDu11__mbstate_tEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_7codecvtIDiDu11__mbstate_tEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_8numpunctIcEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_8numpunctIwEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_7num_getIcNS_19istreambuf_iteratorIcNS_11char_traitsIcEEEEEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_7num_getIwNS_19istreambuf_iteratorIwNS_11char_traitsIwEEEEEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_7num_putIcNS_19ostreambuf_iteratorIcNS_11char_traitsIcEEEEEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_7num_putIwNS_19ostreambuf_iteratorIwNS_11char_traitsIwEEEEEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_10moneypunctIcLb0EEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_10moneypunctIcLb1EEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_10moneypunctIwLb0EEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_10moneypunctIwLb1EEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_9money_getIcNS_19istreambuf_iteratorIcNS_11char_traitsIcEEEEEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_9money_getIwNS_19istreambuf_iteratorIwNS_11char_traitsIwEEEEEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_9money_putIcNS_19ostreambuf_iteratorIcNS_11char_traitsIcEEEEEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_9money_putIwNS_19ostreambuf_iteratorIwNS_11char_traitsIwEEEEEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_8time_getIcNS_19istreambuf_iteratorIcNS_11char_traitsIcEEEEEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_8time_getIwNS_19istreambuf_iteratorIwNS_11char_traitsIwEEEEEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_8time_putIcNS_19ostreambuf_iteratorIcNS_11char_traitsIcEEEEEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_8time_putIwNS_19ostreambuf_iteratorIwNS_11char_traitsIwEEEEEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_8messagesIcEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp7installINS_8messagesIwEEEEvPT_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale5__imp11make_globalEv) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16localeC2Ev) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16localeC2ERKS0_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16localeD2Ev) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNKSt3__16locale9use_facetERNS0_2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16locale2id6__initEv) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__15ctypeIcEC2EPKtbm) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNKSt3__15ctypeIcE8do_widenEc) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNKSt3__15ctypeIcE8do_widenEPKcS3_Pc) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNKSt3__17codecvtIcc11__mbstate_tE10do_unshiftERS1_PcS4_RS4_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNKSt3__17codecvtIcc11__mbstate_tE11do_encodingEv) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNKSt3__17codecvtIcc11__mbstate_tE16do_always_noconvEv) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__17codecvtIwc11__mbstate_tEC2Em) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNKSt3__17codecvtIwc11__mbstate_tE10do_unshiftERS1_PcS4_RS4_) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNKSt3__17codecvtIwc11__mbstate_tE11do_encodingEv) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNKSt3__17codecvtIwc11__mbstate_tE16do_always_noconvEv) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__18numpunctIcEC2Em) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__18numpunctIwEC2Em) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNKSt3__18numpunctIcE16do_thousands_sepEv) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNKSt3__18numpunctIcE11do_groupingEv) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__16vectorIPNS_6locale5facetENS_15__sso_allocatorIS3_Lm30EEEE8__appendEm) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__117__call_once_proxyINS_5tupleIJONS_12_GLOBAL__N_111__fake_bindEEEEEEvPv) /* libc++ */
    *libc++.a:locale.cpp.o(.text._ZNSt3__125__num_get_signed_integralIlEET_PKcS3_Rji) /* libc++ */
    *libc++.a:memory.cpp.o(.text._ZNSt3__114__shared_count12__add_sharedEv) /* libc++ */
    *libc++.a:memory.cpp.o(.text._ZNSt3__114__shared_count16__release_sharedEv) /* libc++ */
    *libc++.a:mutex.cpp.o(.text._ZNSt3__111__call_onceERVmPvPFvS2_E) /* libc++ */
    *libc++.a:string.cpp.o(.text._ZNSt3__112basic_stringIcNS_11char_traitsIcEENS_9allocatorIcEEEC2ERKS5_) /* libc++ */
    *libc++.a:string.cpp.o(.text._ZNSt3__112basic_stringIcNS_11char_traitsIcEENS_9allocatorIcEEE6appendEmc) /* libc++ */
    *libc++.a:string.cpp.o(.text._ZNSt3__112basic_stringIcNS_11char_traitsIcEENS_9allocatorIcEEE6resizeEmc) /* libc++ */
    *libc.a:mb_cur_max.o(.text) /* libstdc++ libc++ */
    *libc.a:mbtowc.o(.text) /* libc++ */
    *libc.a:strtol_l.o(.text) /* libstdc++ libc++ */
    *libc.a:vsnprintf.o(.text) /* libstdc++ libc++ */
    *libc.a:strops.o(.text) /* libstdc++ libc++ */
    *libc.a:pthread_cond_broadcast.o(.text) /* libc++ */
    *libc.a:strchrnul-avx2.o(.text.avx) /* variant: libstdc++ libc++ */
    *libc.a:wcrtomb.o(.text) /* libstdc++ libc++ */
    *libc.a:syscall.o(.text) /* libstdc++ libc++ */
    *libc.a:vsnprintf_chk.o(.text) /* libc++ */
    *libc.a:_itoa.o(.text) /* libstdc++ libc++ */
    *libc.a:vfprintf-internal.o(.text) /* libstdc++ libc++ */
    *libc.a:strchrnul-sse2.o(.text) /* variant: libstdc++ libc++ */
    *libc.a:memmove-sse2-unaligned-erms.o(.text) /* variant: libstdc++ libc++ */
    *libc.a:strchr-sse2.o(.text) /* variant: libstdc++ libc++ */
    *libc.a:strchr-sse2-no-bsf.o(.text.atom) /* variant: libstdc++ libc++ */
    *libc.a:strcmp-sse2.o(.text) /* variant: libstdc++ libc++ */
    *libc.a:strcmp-sse2-unaligned.o(.text) /* variant: libstdc++ libc++ */
    *libc.a:strncmp-sse2.o(.text) /* variant: libstdc++ libc++ */
    *libc.a:memmove-avx-unaligned-erms-rtm.o(.text.avx.rtm) /* variant: libstdc++ libc++ */
    *libc.a:memset-avx2-unaligned-erms-rtm.o(.text.avx.rtm) /* variant: libstdc++ libc++ */
    *libc.a:strchrnul-avx2-rtm.o(.text.avx.rtm) /* variant: libstdc++ libc++ */
    *libc.a:memcmp-avx2-movbe-rtm.o(.text.avx.rtm) /* variant: libstdc++ libc++ */
    *libc.a:strchr-avx2-rtm.o(.text.avx.rtm) /* variant: libstdc++ libc++ */
    *libc.a:strcmp-avx2-rtm.o(.text.avx.rtm) /* variant: libstdc++ libc++ */
    *libc.a:strlen-avx2-rtm.o(.text.avx.rtm) /* variant: libstdc++ libc++ */
    *libc.a:strncmp-avx2-rtm.o(.text.avx.rtm) /* variant: libstdc++ libc++ */
    *libc.a:strrchr-avx2-rtm.o(.text.avx.rtm) /* variant: libstdc++ libc++ */
    *libc.a:memset-evex-unaligned-erms.o(.text.evex) /* variant: libstdc++ libc++ */
    *libc.a:strchrnul-evex.o(.text.evex) /* variant: libstdc++ libc++ */
    *libc.a:memcmp-evex-movbe.o(.text.evex) /* variant: libstdc++ libc++ */
    *libc.a:memmove-evex-unaligned-erms.o(.text.evex) /* variant: libstdc++ libc++ */
    *libc.a:strchr-evex.o(.text.evex) /* variant: libstdc++ libc++ */
    *libc.a:strcmp-evex.o(.text.evex) /* variant: libstdc++ libc++ */
    *libc.a:strlen-evex.o(.text.evex) /* variant: libstdc++ libc++ */
    *libc.a:strncmp-evex.o(.text.evex) /* variant: libstdc++ libc++ */
    *libc.a:strrchr-evex.o(.text.evex) /* variant: libstdc++ libc++ */
    *libc.a:memset-avx512-no-vzeroupper.o(.text.avx512) /* variant: libstdc++ libc++ */
    *libc.a:memset-avx512-unaligned-erms.o(.text.evex512) /* variant: libstdc++ libc++ */
    *libc.a:memmove-avx512-no-vzeroupper.o(.text.avx512) /* variant: libstdc++ libc++ */
    *libc.a:memmove-avx512-unaligned-erms.o(.text.evex512) /* variant: libstdc++ libc++ */
  }
}
INSERT BEFORE .text;
SECTIONS
{
  .rodata.hotpath :
  {
    *libc.a:strcmp-sse4_2.o(.rodata.sse4.2) /* libstdc++ libc++ */
    *libc.a:dl-sysdep.o(.rodata) /* libstdc++ libc++ */
    *date.cpp.o(.rodata.str1.1) /* libstdc++ libc++ */
    *libgcc_eh.a:unwind-dw2-fde-dip.o(.rodata.cst16) /* libstdc++ libc++ */
    *libc.a:libc-start.o(.rodata) /* libstdc++ libc++ */
    *libc.a:libc-start.o(.rodata.str1.1) /* libstdc++ libc++ */
    *libc.a:varshift.o(.rodata) /* libstdc++ libc++ */
    *libc.a:dl-tls.o(.rodata.cst16) /* libstdc++ libc++ */
    *libc.a:dl-tunables.o(.rodata.str1.1) /* libstdc++ libc++ */
    *libc.a:dl-support.o(.rodata.str1.1) /* libstdc++ libc++ */
    *libc.a:dl-load.o(.rodata.str1.1) /* libstdc++ libc++ */
    *libc.a:dl-load.o(.rodata) /* libstdc++ libc++ */
    *libc.a:dl-origin.o(.rodata.str1.1) /* libstdc++ libc++ */
    *libc.a:strtof128_l.o(.rodata.str1.8) /* libstdc++ libc++ */
    *libstdc++.a:monetary_members_cow.o(.rodata.cst8) /* libstdc++ */
    *libstdc++.a:numeric_members.o(.rodata.cst8) /* libstdc++ */
    *libstdc++.a:numeric_members_cow.o(.rodata.cst8) /* libstdc++ */
    *libstdc++.a:locale.o(.rodata._ZTSNSt6locale5facetE) /* libstdc++ */
    *libstdc++.a:locale.o(.rodata._ZNSt6locale5facet9_S_c_nameE) /* libstdc++ */
    *libstdc++.a:monetary_members.o(.rodata._ZNSt7__cxx1110moneypunctIcLb1EE24_M_initialize_moneypunctEP15__locale_structPKc.str1.1) /* libstdc++ */
    *libstdc++.a:monetary_members.o(.rodata.cst8) /* libstdc++ */
    *libstdc++.a:cow-wstring-inst.o(.rodata._ZNKSbIwSt11char_traitsIwESaIwEE8_M_checkEmPKc.str1.8) /* libstdc++ */
    *libstdc++.a:ctype.o(.rodata._ZTSSt5ctypeIcE) /* libstdc++ */
    *libstdc++.a:ctype.o(.rodata.cst16) /* libstdc++ */
    *libstdc++.a:ctype_members.o(.rodata._ZNKSt5ctypeIwE19_M_convert_to_wmaskEt.str1.1) /* libstdc++ */
    *libstdc++.a:ios_locale.o(.rodata.cst16) /* libstdc++ */
    *libstdc++.a:locale_facets.o(.rodata.str1.8) /* libstdc++ */
    *libstdc++.a:locale_facets.o(.rodata.str1.1) /* libstdc++ */
    *libstdc++.a:locale_facets.o(.rodata._ZNSt10money_base18_S_default_patternE) /* libstdc++ */
    *libc.a:printf_fphex.o(.rodata.cst8) /* libstdc++ libc++ */
    *libc.a:vfscanf-internal.o(.rodata.str1.1) /* libstdc++ libc++ */
    *libc.a:printf_fphex.o(.rodata.cst16) /* libstdc++ libc++ */
    *libc.a:dlmopen.o(.rodata.str1.1) /* libstdc++ libc++ */
    *libc.a:C-ctype.o(.rodata) /* libstdc++ libc++ */
    *libc.a:dl-sysdep.o(.rodata.str1.1) /* libstdc++ libc++ */
    *libc.a:tzset.o(.rodata.str1.1) /* libstdc++ libc++ */
    *libc++.a:ios.cpp.o(.rodata.cst16) /* libc++ */
    *libc++.a:locale.cpp.o(.rodata._ZNSt3__114__num_get_base5__srcE) /* libc++ */
    *libc++.a:cxa_demangle.cpp.o(.rodata.str1.1) /* libc++ */
    *libc.a:iofwide.o(.rodata.cst8) /* libstdc++ libc++ */
    *libc.a:C-telephone.o(.rodata.str1.1) /* libstdc++ libc++ */
    *libc.a:itoa-digits.o(.rodata.str1.32) /* libstdc++ libc++ */
    *libc.a:vfprintf-internal.o(.rodata) /* libstdc++ libc++ */
    *libc++.a:locale.cpp.o(.rodata.str1.1) /* libc++ */
    *libc.a:strcmp-sse2.o(.rodata) /* variant: libstdc++ libc++ */
    *libc.a:strncmp-sse2.o(.rodata) /* variant: libstdc++ libc++ */
  }
}
INSERT AFTER .rela.plt;
SECTIONS
{
  .data.hotpath :
  {
    *libc.a:libc-start.o(.data) /* libstdc++ libc++ */
    *libc.a:global-locale.o(.data.rel) /* libstdc++ libc++ */
    *libc.a:cxa_atexit.o(.data.rel.local) /* libstdc++ libc++ */
    *libc.a:stdfiles.o(.data.rel.local) /* libstdc++ libc++ */
    *libc.a:stdio.o(.data.rel) /* libstdc++ libc++ */
    *libc.a:malloc.o(.data) /* libstdc++ libc++ */
    *libc.a:malloc.o(.data.rel.local) /* libstdc++ libc++ */
    *libc.a:single_threaded.o(.data) /* libstdc++ libc++ */
    *libc.a:init-misc.o(.data.rel.local) /* libstdc++ libc++ */
    *libc.a:dl-support.o(.data) /* libstdc++ libc++ */
    *libc.a:dl-support.o(.data.rel.local) /* libstdc++ libc++ */
    *libc.a:enbl-secure.o(.data) /* libstdc++ libc++ */
    *libc.a:elision-conf.o(.data) /* libstdc++ libc++ */
    *libstdc++.a:ios.o(.data._ZNSt8ios_base4Init20_S_synced_with_stdioE) /* libstdc++ */
    *libstdc++.a:locale_facets.o(.data.rel.local._ZNSt10__num_base12_S_atoms_outE) /* libstdc++ */
    *libstdc++.a:locale_facets.o(.data.rel.local._ZNSt10__num_base11_S_atoms_inE) /* libstdc++ */
    *libstdc++.a:locale_facets.o(.data.rel.local._ZNSt10money_base8_S_atomsE) /* libstdc++ */
    *libc.a:dl-minimal-malloc.o(.bss) /* libstdc++ libc++ */
    *crtbeginT.o(.bss) /* libstdc++ libc++ */
    *libgcc_eh.a:unwind-dw2-fde-dip.o(.bss) /* libstdc++ libc++ */
    *libc.a:libc-start.o(.bss) /* libstdc++ libc++ */
    *libc.a:libc-tls.o(.bss) /* libstdc++ libc++ */
    *libc.a:cxa_atexit.o(.bss) /* libstdc++ libc++ */
    *libc.a:exit.o(.bss) /* libstdc++ libc++ */
    *libc.a:genops.o(.bss) /* libstdc++ libc++ */
    *libc.a:stdfiles.o(.bss) /* libstdc++ libc++ */
    *libc.a:lowlevellock.o(.bss) /* libstdc++ libc++ */
    *libc.a:malloc.o(.bss) /* libstdc++ libc++ */
    *libc.a:environ.o(.bss) /* libstdc++ libc++ */
    *libc.a:brk.o(.bss) /* libstdc++ libc++ */
    *libc.a:dl-debug-symbols.o(.bss) /* libstdc++ libc++ */
    *libc.a:dl-tls_init_tp.o(.bss) /* libstdc++ libc++ */
    *libc.a:dl-support.o(.bss) /* libstdc++ libc++ */
    *libc.a:init-first.o(.bss) /* libstdc++ libc++ */
    *libc.a:vars.o(.bss) /* libstdc++ libc++ */
    *libc.a:dl-load.o(.bss) /* libstdc++ libc++ */
    *libstdc++.a:globals_io.o(.bss._ZN14__gnu_internal14buf_wcerr_syncE) /* libstdc++ */
    *libstdc++.a:globals_io.o(.bss._ZN14__gnu_internal13buf_wcin_syncE) /* libstdc++ */
    *libstdc++.a:globals_io.o(.bss._ZN14__gnu_internal14buf_wcout_syncE) /* libstdc++ */
    *libstdc++.a:globals_io.o(.bss._ZN14__gnu_internal13buf_cerr_syncE) /* libstdc++ */
    *libstdc++.a:globals_io.o(.bss._ZN14__gnu_internal12buf_cin_syncE) /* libstdc++ */
    *libstdc++.a:globals_io.o(.bss._ZN14__gnu_internal13buf_cout_syncE) /* libstdc++ */
    *libstdc++.a:globals_io.o(.bss._ZSt5wclog) /* libstdc++ */
    *libstdc++.a:globals_io.o(.bss._ZSt5wcerr) /* libstdc++ */
    *libstdc++.a:globals_io.o(.bss._ZSt5wcout) /* libstdc++ */
    *libstdc++.a:globals_io.o(.bss._ZSt4wcin) /* libstdc++ */
    *libstdc++.a:globals_io.o(.bss._ZSt4clog) /* libstdc++ */
    *libstdc++.a:globals_io.o(.bss._ZSt4cerr) /* libstdc++ */
    *libstdc++.a:globals_io.o(.bss._ZSt4cout) /* libstdc++ */
    *libstdc++.a:globals_io.o(.bss._ZSt3cin) /* libstdc++ */
    *libstdc++.a:locale.o(.bss._ZNSt6locale2id11_S_refcountE) /* libstdc++ */
    *libstdc++.a:locale.o(.bss._ZNSt6locale5facet7_S_onceE) /* libstdc++ */
    *libstdc++.a:locale.o(.bss._ZNSt6locale5facet11_S_c_localeE) /* libstdc++ */
    *libstdc++.a:locale.o(.bss._ZNSt6locale9_S_globalE) /* libstdc++ */
    *libstdc++.a:locale.o(.bss._ZNSt6locale10_S_classicE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_117timepunct_cache_wE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_119moneypunct_cache_wfE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_119moneypunct_cache_wtE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_116numpunct_cache_wE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_117timepunct_cache_cE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_119moneypunct_cache_cfE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_119moneypunct_cache_ctE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_116numpunct_cache_cE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_114codecvt_c32_c8E) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_114codecvt_c16_c8E) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_111codecvt_c32E) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_111codecvt_c16E) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_110messages_wE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_110time_put_wE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_110time_get_wE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_111timepunct_wE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_111money_put_wE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_111money_get_wE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_113moneypunct_wfE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_113moneypunct_wtE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_19codecvt_wE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_19num_put_wE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_19num_get_wE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_110numpunct_wE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_19collate_wE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_17ctype_wE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_110messages_cE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_110time_put_cE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_110time_get_cE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_111timepunct_cE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_111money_put_cE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_111money_get_cE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_113moneypunct_cfE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_113moneypunct_ctE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_19codecvt_cE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_19num_put_cE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_19num_get_cE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_110numpunct_cE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_19collate_cE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_17ctype_cE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_19cache_vecE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_19facet_vecE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_16name_cE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_18name_vecE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_18c_localeE) /* libstdc++ */
    *libstdc++.a:locale_init.o(.bss._ZN12_GLOBAL__N_113c_locale_implE) /* libstdc++ */
    *libstdc++.a:lt1-codecvt.o(.bss._ZNSt7codecvtIDiDu11__mbstate_tE2idE) /* libstdc++ */
    *libstdc++.a:lt1-codecvt.o(.bss._ZNSt7codecvtIDsDu11__mbstate_tE2idE) /* libstdc++ */
    *libstdc++.a:lt1-codecvt.o(.bss._ZNSt7codecvtIDic11__mbstate_tE2idE) /* libstdc++ */
    *libstdc++.a:lt1-codecvt.o(.bss._ZNSt7codecvtIDsc11__mbstate_tE2idE) /* libstdc++ */
    *libstdc++.a:cow-locale_init.o(.bss._ZNSt12_GLOBAL__N_110messages_wE) /* libstdc++ */
    *libstdc++.a:cow-locale_init.o(.bss._ZNSt12_GLOBAL__N_110time_get_wE) /* libstdc++ */
    *libstdc++.a:cow-locale_init.o(.bss._ZNSt12_GLOBAL__N_111money_put_wE) /* libstdc++ */
    *libstdc++.a:cow-locale_init.o(.bss._ZNSt12_GLOBAL__N_111money_get_wE) /* libstdc++ */
    *libstdc++.a:cow-locale_init.o(.bss._ZNSt12_GLOBAL__N_113moneypunct_wfE) /* libstdc++ */
    *libstdc++.a:cow-locale_init.o(.bss._ZNSt12_GLOBAL__N_113moneypunct_wtE) /* libstdc++ */
    *libstdc++.a:cow-locale_init.o(.bss._ZNSt12_GLOBAL__N_110numpunct_wE) /* libstdc++ */
    *libstdc++.a:cow-locale_init.o(.bss._ZNSt12_GLOBAL__N_19collate_wE) /* libstdc++ */
    *libstdc++.a:cow-locale_init.o(.bss._ZNSt12_GLOBAL__N_110messages_cE) /* libstdc++ */
    *libstdc++.a:cow-locale_init.o(.bss._ZNSt12_GLOBAL__N_110time_get_cE) /* libstdc++ */
    *libstdc++.a:cow-locale_init.o(.bss._ZNSt12_GLOBAL__N_111money_put_cE) /* libstdc++ */
    *libstdc++.a:cow-locale_init.o(.bss._ZNSt12_GLOBAL__N_111money_get_cE) /* libstdc++ */
    *libstdc++.a:cow-locale_init.o(.bss._ZNSt12_GLOBAL__N_113moneypunct_cfE) /* libstdc++ */
    *libstdc++.a:cow-locale_init.o(.bss._ZNSt12_GLOBAL__N_113moneypunct_ctE) /* libstdc++ */
    *libstdc++.a:cow-locale_init.o(.bss._ZNSt12_GLOBAL__N_110numpunct_cE) /* libstdc++ */
    *libstdc++.a:cow-locale_init.o(.bss._ZNSt12_GLOBAL__N_19collate_cE) /* libstdc++ */
    *libstdc++.a:cow-string-inst.o(.bss._ZNSs4_Rep20_S_empty_rep_storageE) /* libstdc++ */
    *libstdc++.a:ctype.o(.bss._ZNSt5ctypeIwE2idE) /* libstdc++ */
    *libstdc++.a:ctype.o(.bss._ZNSt5ctypeIcE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.bss._ZGVNSt7__cxx117collateIcE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.bss._ZGVNSt7__cxx118messagesIcE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.bss._ZGVNSt7__cxx118time_getIcSt19istreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.bss._ZGVNSt7__cxx118numpunctIcE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.bss._ZGVNSt7__cxx1110moneypunctIcLb1EE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.bss._ZGVNSt7__cxx1110moneypunctIcLb0EE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.bss._ZGVNSt7__cxx119money_putIcSt19ostreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.bss._ZGVNSt7__cxx119money_getIcSt19istreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.bss._ZNSt7__cxx117collateIcE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.bss._ZNSt7__cxx118messagesIcE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.bss._ZNSt7__cxx118time_getIcSt19istreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.bss._ZNSt7__cxx118numpunctIcE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.bss._ZNSt7__cxx1110moneypunctIcLb1EE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.bss._ZNSt7__cxx1110moneypunctIcLb0EE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.bss._ZNSt7__cxx119money_putIcSt19ostreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-locale-inst.o(.bss._ZNSt7__cxx119money_getIcSt19istreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.bss._ZGVNSt7__cxx117collateIwE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.bss._ZGVNSt7__cxx118messagesIwE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.bss._ZGVNSt7__cxx118time_getIwSt19istreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.bss._ZGVNSt7__cxx118numpunctIwE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.bss._ZGVNSt7__cxx1110moneypunctIwLb1EE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.bss._ZGVNSt7__cxx1110moneypunctIwLb0EE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.bss._ZGVNSt7__cxx119money_putIwSt19ostreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.bss._ZGVNSt7__cxx119money_getIwSt19istreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.bss._ZNSt7__cxx117collateIwE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.bss._ZNSt7__cxx118messagesIwE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.bss._ZNSt7__cxx118time_getIwSt19istreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.bss._ZNSt7__cxx118numpunctIwE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.bss._ZNSt7__cxx1110moneypunctIwLb1EE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.bss._ZNSt7__cxx1110moneypunctIwLb0EE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.bss._ZNSt7__cxx119money_putIwSt19ostreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:cxx11-wlocale-inst.o(.bss._ZNSt7__cxx119money_getIwSt19istreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:ios.o(.bss._ZNSt8ios_base4Init11_S_refcountE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZGVNSt7collateIcE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZGVNSt8messagesIcE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZGVNSt8time_getIcSt19istreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZGVNSt8time_putIcSt19ostreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZGVNSt11__timepunctIcE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZGVNSt8numpunctIcE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZGVNSt10moneypunctIcLb1EE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZGVNSt10moneypunctIcLb0EE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZGVNSt9money_putIcSt19ostreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZGVNSt9money_getIcSt19istreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZGVNSt7num_putIcSt19ostreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZGVNSt7num_getIcSt19istreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZNSt7collateIcE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZNSt8messagesIcE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZNSt8time_getIcSt19istreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZNSt8time_putIcSt19ostreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZNSt11__timepunctIcE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZNSt8numpunctIcE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZNSt10moneypunctIcLb1EE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZNSt10moneypunctIcLb0EE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZNSt9money_putIcSt19ostreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZNSt9money_getIcSt19istreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZNSt7num_putIcSt19ostreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:locale-inst.o(.bss._ZNSt7num_getIcSt19istreambuf_iteratorIcSt11char_traitsIcEEE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZGVNSt7collateIwE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZGVNSt8messagesIwE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZGVNSt8time_getIwSt19istreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZGVNSt8time_putIwSt19ostreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZGVNSt11__timepunctIwE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZGVNSt8numpunctIwE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZGVNSt10moneypunctIwLb1EE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZGVNSt10moneypunctIwLb0EE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZGVNSt9money_putIwSt19ostreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZGVNSt9money_getIwSt19istreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZGVNSt7num_putIwSt19ostreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZGVNSt7num_getIwSt19istreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZNSt7collateIwE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZNSt8messagesIwE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZNSt8time_getIwSt19istreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZNSt8time_putIwSt19ostreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZNSt11__timepunctIwE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZNSt8numpunctIwE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZNSt10moneypunctIwLb1EE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZNSt10moneypunctIwLb0EE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZNSt9money_putIwSt19ostreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZNSt9money_getIwSt19istreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZNSt7num_putIwSt19ostreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:wlocale-inst.o(.bss._ZNSt7num_getIwSt19istreambuf_iteratorIwSt11char_traitsIwEEE2idE) /* libstdc++ */
    *libstdc++.a:eh_alloc.o(.bss._ZN12_GLOBAL__N_114emergency_poolE) /* libstdc++ */
    *libstdc++.a:codecvt.o(.bss._ZNSt7codecvtIwc11__mbstate_tE2idE) /* libstdc++ */
    *libstdc++.a:codecvt.o(.bss._ZNSt7codecvtIcc11__mbstate_tE2idE) /* libstdc++ */
    *libc.a:pthread_once.o(.bss) /* libstdc++ libc++ */
    *libc++.a:iostream.cpp.o(.bss._ZNSt3__13cinE) /* libc++ */
    *libc++.a:iostream.cpp.o(.bss._ZNSt3__14wcinE) /* libc++ */
    *libc++.a:iostream.cpp.o(.bss._ZNSt3__14coutE) /* libc++ */
    *libc++.a:iostream.cpp.o(.bss._ZNSt3__15wcoutE) /* libc++ */
    *libc++.a:iostream.cpp.o(.bss._ZNSt3__14cerrE) /* libc++ */
    *libc++.a:iostream.cpp.o(.bss._ZNSt3__15wcerrE) /* libc++ */
    *libc++.a:iostream.cpp.o(.bss._ZNSt3__14clogE) /* libc++ */
    *libc++.a:iostream.cpp.o(.bss._ZNSt3__15wclogE) /* libc++ */
    *libc++.a:iostream.cpp.o(.bss._ZNSt3__1L5__cinE) /* libc++ */
    *libc++.a:iostream.cpp.o(.bss._ZNSt3__1L6__coutE) /* libc++ */
    *libc++.a:iostream.cpp.o(.bss._ZNSt3__1L6__cerrE) /* libc++ */
    *libc++.a:iostream.cpp.o(.bss._ZNSt3__1L6__wcinE) /* libc++ */
    *libc++.a:iostream.cpp.o(.bss._ZNSt3__1L7__wcoutE) /* libc++ */
    *libc++.a:iostream.cpp.o(.bss._ZNSt3__1L8mb_wcoutE) /* libc++ */
    *libc++.a:iostream.cpp.o(.bss._ZNSt3__1L7__wcerrE) /* libc++ */
    *libc++.a:iostream.cpp.o(.bss._ZNSt3__1L8mb_wcerrE) /* libc++ */
    *libc++.a:iostream.cpp.o(.bss._ZGVZNSt3__18ios_base4InitC1EvE16init_the_streams) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__17collateIcE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__17collateIwE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__17num_getIcNS_19istreambuf_iteratorIcNS_11char_traitsIcEEEEE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__17num_getIwNS_19istreambuf_iteratorIwNS_11char_traitsIwEEEEE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__17num_putIcNS_19ostreambuf_iteratorIcNS_11char_traitsIcEEEEE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__17num_putIwNS_19ostreambuf_iteratorIwNS_11char_traitsIwEEEEE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__18time_getIcNS_19istreambuf_iteratorIcNS_11char_traitsIcEEEEE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__18time_getIwNS_19istreambuf_iteratorIwNS_11char_traitsIwEEEEE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__18time_putIcNS_19ostreambuf_iteratorIcNS_11char_traitsIcEEEEE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__18time_putIwNS_19ostreambuf_iteratorIwNS_11char_traitsIwEEEEE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__110moneypunctIcLb0EE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__110moneypunctIcLb1EE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__110moneypunctIwLb0EE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__110moneypunctIwLb1EE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__19money_getIcNS_19istreambuf_iteratorIcNS_11char_traitsIcEEEEE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__19money_getIwNS_19istreambuf_iteratorIwNS_11char_traitsIwEEEEE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__19money_putIcNS_19ostreambuf_iteratorIcNS_11char_traitsIcEEEEE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__19money_putIwNS_19ostreambuf_iteratorIwNS_11char_traitsIwEEEEE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__18messagesIcE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__18messagesIwE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__16__clocEvE6result) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZGVZNSt3__16__clocEvE6result) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__16locale5__imp12make_classicEvE3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__16locale7classicEvE1c) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZGVZNSt3__16locale7classicEvE1c) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__16locale5__imp11make_globalEvE3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__16locale8__globalEvE1g) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZGVZNSt3__16locale8__globalEvE1g) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__16locale2id9__next_idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__15ctypeIwE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__15ctypeIcE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__17codecvtIcc11__mbstate_tE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__17codecvtIwc11__mbstate_tE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__17codecvtIDsc11__mbstate_tE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__17codecvtIDsDu11__mbstate_tE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__17codecvtIDic11__mbstate_tE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__17codecvtIDiDu11__mbstate_tE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__18numpunctIcE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZNSt3__18numpunctIwE2idE) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_7collateIcEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_7collateIwEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_5ctypeIcEEJDnbjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_5ctypeIwEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_7codecvtIcc11__mbstate_tEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_7codecvtIwc11__mbstate_tEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_7codecvtIDsc11__mbstate_tEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_7codecvtIDic11__mbstate_tEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_7codecvtIDsDu11__mbstate_tEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_7codecvtIDiDu11__mbstate_tEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_8numpunctIcEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_8numpunctIwEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_7num_getIcNS_19istreambuf_iteratorIcNS_11char_traitsIcEEEEEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_7num_getIwNS_19istreambuf_iteratorIwNS_11char_traitsIwEEEEEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_7num_putIcNS_19ostreambuf_iteratorIcNS_11char_traitsIcEEEEEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_7num_putIwNS_19ostreambuf_iteratorIwNS_11char_traitsIwEEEEEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_10moneypunctIcLb0EEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_10moneypunctIcLb1EEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_10moneypunctIwLb0EEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_10moneypunctIwLb1EEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_9money_getIcNS_19istreambuf_iteratorIcNS_11char_traitsIcEEEEEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_9money_getIwNS_19istreambuf_iteratorIwNS_11char_traitsIwEEEEEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_9money_putIcNS_19ostreambuf_iteratorIcNS_11char_traitsIcEEEEEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_9money_putIwNS_19ostreambuf_iteratorIwNS_11char_traitsIwEEEEEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_8time_getIcNS_19istreambuf_iteratorIcNS_11char_traitsIcEEEEEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_8time_getIwNS_19istreambuf_iteratorIwNS_11char_traitsIwEEEEEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_8time_putIcNS_19ostreambuf_iteratorIcNS_11char_traitsIcEEEEEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_8time_putIwNS_19ostreambuf_iteratorIwNS_11char_traitsIwEEEEEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_8messagesIcEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_8messagesIwEEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:locale.cpp.o(.bss._ZZNSt3__112_GLOBAL__N_14makeINS_6locale5__impEJjEEERT_DpT0_E3buf) /* libc++ */
    *libc++.a:cxa_guard.cpp.o(.bss._ZN10__cxxabiv112_GLOBAL__N_112GlobalStaticINS0_11LibcppMutexEE8instanceE) /* libc++ */
    *libc++.a:mutex.cpp.o(.bss._ZNSt3__1L3mutE) /* libc++ */
    *libc++.a:mutex.cpp.o(.bss._ZNSt3__1L2cvE) /* libc++ */
    *libc.a:mbtowc.o(.bss) /* libc++ */
    *libc.a:reg-modifier.o(.bss) /* libstdc++ libc++ */
    *libc.a:reg-printf.o(.bss) /* libstdc++ libc++ */
  }
}
INSERT BEFORE .data;
