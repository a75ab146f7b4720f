/*
 * Holds the 30 stock fingerprint-to-name pairs that PresetRegistry uses by default as its stock
 * table and consults before the user's names.
 */
#include "store/stockpresets.h"

using namespace Qt::StringLiterals;

const QHash<QString, QString>& vanillaPresets() {
    // The function-local static is built on the first call, and that first build is thread-safe
    // under C++11. Every later call returns the same object. PresetRegistry's constructor takes
    // the table by value, so each registry gets its own copy. Each key is 32 lowercase hex
    // characters, and QHash compares strings exactly, so a lookup must use the same spelling.
    static const QHash<QString, QString> table{
        {u"fae6f5587feb39f55be72ad7db315acd"_s, u"M3GTRCAREERSTART"_s},
        {u"59c1c4e75d6edd1eb41b83ab7d9bf7a6"_s, u"BL15"_s},
        {u"7b4657c1c099f5a6e2d69467f3564b62"_s, u"BL14"_s},
        {u"e9169ffd911f8e9847f4bbe898c6c2c2"_s, u"BL13"_s},
        {u"b5d77ff166efcf0057981d239f1c1833"_s, u"BL12"_s},
        {u"e47407a2212b44f90ac0fc0cb3f2e7b6"_s, u"BL11"_s},
        {u"1c37be570e1986efc8b9498bcd66a73e"_s, u"BL10"_s},
        {u"aa5f05ad789c7f08c8b72bead02d619d"_s, u"BL9"_s},
        {u"1c28e1236330521783e28be9ec48d071"_s, u"BL8"_s},
        {u"1de607bfc7a8b85b3404513bb35346f8"_s, u"BL7"_s},
        {u"fb41d097ccead87d6c86bc8322d9b9de"_s, u"BL6"_s},
        {u"f2e43779158f8e82c9fdc5b06ada384c"_s, u"BL5"_s},
        {u"97f6ce979bdd5c34e08595152280991f"_s, u"BL4"_s},
        {u"fc4aa1184ee15eea1e8846db5f824830"_s, u"BL3"_s},
        {u"8e3238a27b7a190f89975d600f406937"_s, u"BL2"_s},
        {u"6424d6ded7253c496eb2777beef2f40a"_s, u"E3_DEMO_BMW"_s},
        {u"fe4b3a0b35613990baaa6b8daf40a121"_s, u"BONUS_SL65"_s},
        {u"73a309d5268a57d7a8be32281215cddd"_s, u"BONUS_C6R"_s},
        {u"856358fc5b4abe7a631d4a1cb769557f"_s, u"BONUS_GT2"_s},
        {u"d32b93fe0a557bd80cf19852c869c344"_s, u"CASTROLGT"_s},
        {u"b6984ae3e6b750cd1459911a403e83f4"_s, u"CE_CORVETTE"_s},
        {u"2eb7422a3142f44784e1776a356fecda"_s, u"CE_997S"_s},
        {u"27dc5d77a8c5a6f361a5f02ba6c3faa1"_s, u"CE_ELISE"_s},
        {u"50329777bc76bfac6634a8a618062d27"_s, u"CE_SL500"_s},
        {u"1cef7bef462d870c9bfbe71073dcc6cb"_s, u"CE_SUPRA"_s},
        {u"d9e7007a5277a5b1bd87a4af2ab7d678"_s, u"CE_C6R"_s},
        {u"e15abbcd0f3871c68e0e079453f42758"_s, u"CE_SL65"_s},
        {u"ce44b3c29c8f1bdd6c9e605ca49ce043"_s, u"CE_GT2"_s},
        {u"78742301dc53c4b1ff17baa4b3b4ed1e"_s, u"CE_CAMARO"_s},
        {u"8a7049ba86e682a32d258dff38d2138b"_s, u"CE_GTRSTREET"_s},
    };
    // The reference stays valid for the rest of the program, because the static lives until exit.
    return table;
}
