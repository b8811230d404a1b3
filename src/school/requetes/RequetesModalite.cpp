/*
 * Tells whether a modality is in use and how it relates to the national modalities. Two routes
 * lead to a national row: the number stored in the modality, and a search by the modality's code.
 * The two co-teaching tests take different routes, so they can disagree on the same modality.
 */
#include "school/requetes/RequetesModalite.h"

#include "school/cours/Cours.h"
#include "school/cours/Modalite.h"
#include "school/cours/ModaliteGEP.h"

using namespace Qt::StringLiterals;

uint8_t TRequetesModalite::UtilisationsDeLaModalite(uint32_t AModalite,
                                                    uint8_t AUtilisations) const {
    uint8_t r = 0;
    // Testing for 0 keeps an absent modality from matching if NumeroModaliteVide answers 0 too.
    if ((AUtilisations & UtilisationModaliteReservee) && AModalite != 0 &&
        AModalite == FModalites.NumeroModaliteVide())
        r |= UtilisationModaliteReservee;
    // A use not asked for costs no course scan. Asking for both (1 + 2 = 3) on an ordinary
    // modality with a normal course gives 2.
    if ((AUtilisations & UtilisationModaliteDUnCours) && EstModaliteDUnCours(AModalite))
        r |= UtilisationModaliteDUnCours;
    return r;
}

bool TRequetesModalite::EstModaliteDUnCours(uint32_t AModalite) const {
    for (const uint32_t c : FCours.CoursDeModalite(AModalite))
        if (FCours.GetStatutCours(c) == EnseignementNormal) return true;
    return false;
}

bool TRequetesModalite::EstModaliteEnCoEnseignement(uint32_t AModalite) const {
    const TypeModalite *m = FModalites.Get(AModalite);
    if (!m) return false;
    const TypeModaliteGEP *g = FModalitesGEP.Get(m->NumeroModaliteGEP);
    return g && g->CoEns;
}

bool TRequetesModalite::EstCoEnseignementSelonCode(uint32_t AModalite) const {
    const TypeModalite *m = FModalites.Get(AModalite);
    if (!m) return false;
    uint32_t g = FModalitesGEP.NumeroDeCode(m->Code);
    // This fallback applies to an unknown code, not to a known one whose row lacks the flag.
    if (g == 0) g = FModalitesGEP.NumeroDeCode(u"CG"_s);
    const TypeModaliteGEP *gep = FModalitesGEP.Get(g);
    return gep && gep->CoEns;
}

uint32_t TRequetesModalite::ModaliteGEPDeMemeCode(uint32_t AModalite) const {
    const TypeModalite *m = FModalites.Get(AModalite);
    return m ? FModalitesGEP.NumeroDeCode(m->Code) : 0;
}

bool TRequetesModalite::AUneModaliteGEPDeMemeCode(uint32_t AModalite) const {
    return ModaliteGEPDeMemeCode(AModalite) != 0;
}

bool TRequetesModalite::ModalitesGEPIdentiques(uint32_t ACours1, uint32_t ACours2) const {
    const TypeCours *a = FCours.Get(ACours1);
    const TypeCours *b = FCours.Get(ACours2);
    if (!a || !b) return false;
    const uint32_t g = ModaliteGEPDeMemeCode(a->NumeroModalite);
    // Without the test on 0, two modalities with no national counterpart would compare as
    // identical.
    return g != 0 && g == ModaliteGEPDeMemeCode(b->NumeroModalite);
}
