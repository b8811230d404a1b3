/*
 * Finds and checks identifiers for two kinds of person with one shared algorithm. The public
 * methods read the person's row and build a function telling whether somebody else holds a value;
 * EstLibre and IdPrvDe work only through that function, so they don't depend on the table. Nothing
 * is written: a chosen identifier becomes taken only once the caller has stored it, which must
 * happen before the next one is asked for.
 */
#include "school/requetes/RequetesSconet.h"

#include "school/classes/Eleve.h"
#include "school/familles/Responsable.h"
#include "school/tables/Codage.h"

namespace {
// Bounds the random search, so that it ends even when hardly any value is free.
constexpr int32_t NombreTirages = 100000;
}

TRequetesSconet::TRequetesSconet(TXiResponsable &AResponsables, TXiEleve &AEleves)
    : FResponsables(AResponsables), FEleves(AEleves),
      FTirage([] { return uint32_t(TCustomCodage::TirageUniforme(int32_t(DecalageIdPrv))); }) {}

// 123 becomes 100123, while 100123 and the empty value come back unchanged. EstLibre relies on
// that to know when to stop.
uint32_t TRequetesSconet::IdPrvDecale(uint32_t AId) {
    if (AId == IdPrvVide || AId > 99999) return AId;
    return AId + DecalageIdPrv;
}

// Works both ways: 123 gives 100123, and 100123 gives 123 again.
uint32_t TRequetesSconet::IdPrvBascule(uint32_t AId) {
    if (AId == IdPrvVide) return AId;
    return AId <= 99999 ? AId + DecalageIdPrv : AId % DecalageIdPrv;
}

bool TRequetesSconet::EstLibre(uint32_t AId, bool AStrict, const TDetenteur &ADetenuParAutre) {
    // At most twice: the value, then its shifted form without the strict rule.
    for (;;) {
        if (AStrict && AId > 99999) return false;
        if (EstIdPrvVide(AId) || ADetenuParAutre(AId)) return false;
        const uint32_t decale = IdPrvDecale(AId);
        if (decale == AId) return true;
        AId = decale;
        // The strict rule bears on the value asked for only; its shifted form, above 99999 by
        // construction, would otherwise always be refused.
        AStrict = false;
    }
}

TRequetesSconet::TDetenteur
TRequetesSconet::DetenuParAutreResponsable(uint32_t AResponsable) const {
    // The function keeps this object's address, so it must not outlive it.
    return [this, AResponsable](uint32_t AId) {
        const uint32_t n = FResponsables.NumeroDeIdPrv(AId);
        return n != 0 && n != AResponsable;
    };
}

TRequetesSconet::TDetenteur TRequetesSconet::DetenuParAutreEleve(uint32_t AEleve) const {
    // The pupil table has no key on the identifier: its rows are read, and the first other
    // holder answers.
    return [this, AEleve](uint32_t AId) {
        for (const uint32_t n : FEleves.TousLesNumeros())
            if (n != AEleve && FEleves.Get(n)->IdPrv == AId) return true;
        return false;
    };
}

bool TRequetesSconet::EstIdPrvLibreResponsable(uint32_t AId, uint32_t AResponsable,
                                               bool AStrict) const {
    return EstLibre(AId, AStrict, DetenuParAutreResponsable(AResponsable));
}

bool TRequetesSconet::EstIdPrvLibreEleve(uint32_t AId, uint32_t AEleve, bool AStrict) const {
    return EstLibre(AId, AStrict, DetenuParAutreEleve(AEleve));
}

uint32_t TRequetesSconet::IdPrvDe(bool AExiste, uint32_t AIdPrv, uint32_t AIdent,
                                  bool &ADejaAttribue, const TDetenteur &ADetenuParAutre) const {
    if (!AExiste) return IdPrvVide;
    ADejaAttribue = true;
    if (EstIdPrvValide(AIdPrv)) return AIdPrv;
    ADejaAttribue = false;
    // An empty identifier tries the person's own number, a shifted one its original value: 100123
    // tries 123. A number above 99999 fails the validity test and leads to the draws.
    const uint32_t id = EstIdPrvVide(AIdPrv) ? AIdent : IdPrvBascule(AIdPrv);
    if (EstIdPrvValide(id) && EstLibre(id, true, ADetenuParAutre)) return id;
    for (int32_t k = 0; k < NombreTirages; ++k) {
        // The modulo keeps the value in 0..99999 whatever the draw function returns.
        const uint32_t tire = FTirage() % DecalageIdPrv;
        if (EstLibre(tire, true, ADetenuParAutre)) return tire;
    }
    return IdPrvVide;
}

uint32_t TRequetesSconet::IdPrvDeResponsable(uint32_t AResponsable, bool &ADejaAttribue) const {
    const TypeResponsable *r = FResponsables.Get(AResponsable);
    return IdPrvDe(r != nullptr, r ? r->IdPrv : 0, AResponsable, ADejaAttribue,
                   DetenuParAutreResponsable(AResponsable));
}

uint32_t TRequetesSconet::IdPrvDeEleve(uint32_t AEleve, bool &ADejaAttribue) const {
    const TypeEleve *e = FEleves.Get(AEleve);
    return IdPrvDe(e != nullptr, e ? e->IdPrv : 0, AEleve, ADejaAttribue,
                   DetenuParAutreEleve(AEleve));
}
