# Settings of the build; override one with -D<name>=<value>.
set(EMBERWAKE_AD_SDK_KEY "Tq4Wn8Ze2Lr6Yh0Bv3Kx7Mc1Ps5Dg9Fj-Nu4Ai8Ot2Ew6Sq0Rl3Hy7Gb1Zm5Vc9Xk_Jd4Wp8Ln2Ty6Qh0Ue3Ia"
    CACHE STRING "The advertisement service's key")
set(EMBERWAKE_AD_REWARDED_UNIT "3c7e1a05b24d6e18" CACHE STRING "The rewarded advertisement unit")
set(EMBERWAKE_AD_INTERSTITIAL_UNIT "" CACHE STRING "The interstitial advertisement unit")
set(EMBERWAKE_AD_BANNER_UNIT "" CACHE STRING "The banner advertisement unit")

foreach(setting SDK_KEY REWARDED_UNIT INTERSTITIAL_UNIT BANNER_UNIT)
  set_property(SOURCE src/app/services/AdsManager.cpp APPEND PROPERTY COMPILE_DEFINITIONS
               EMBERWAKE_AD_${setting}="${EMBERWAKE_AD_${setting}}")
endforeach()
