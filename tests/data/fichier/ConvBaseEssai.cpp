// A converter module for the compaction tests: it takes the files of product 2 and 3 whose
// version starts with 2016; for product 2 the compacted image is the file's bytes reversed,
// for product 3 the conversion fails.
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" {

__attribute__((visibility("default"))) bool VersionEstGeree(uint8_t AProduit, uint32_t AV1,
                                                            uint32_t, uint32_t, uint32_t) {
    return (AProduit == 2 || AProduit == 3) && AV1 == 2016;
}

static uint8_t GProduitVu = 0;

__attribute__((visibility("default"))) int32_t Convertir(int32_t, const void *AImage,
                                                         uint32_t ATaille, void **AResultat,
                                                         uint32_t *ATailleResultat) {
    const auto *octets = static_cast<const unsigned char *>(AImage);
    // The file's header tells the product: the test files carry it at offset 4.
    GProduitVu = ATaille > 4 ? octets[4] : 0;
    if (GProduitVu != 2) return 0;
    auto *r = static_cast<unsigned char *>(std::malloc(ATaille ? ATaille : 1));
    for (uint32_t i = 0; i < ATaille; ++i) r[i] = octets[ATaille - 1 - i];
    *AResultat = r;
    *ATailleResultat = ATaille;
    return 1;
}

__attribute__((visibility("default"))) void LibererMemoire(void *AResultat) {
    std::free(AResultat);
}
}
