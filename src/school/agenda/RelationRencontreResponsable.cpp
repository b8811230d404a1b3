/*
 * Links guardians to the meetings they attend, and answers questions about a guardian's meetings
 * within a session. The link rows hold only the two numbers, so session, teacher and pupil are
 * read from the meeting itself through FRencontres. The session queries share ParcourirRencontres,
 * which walks a guardian's links and hands each meeting number to a callback: the list queries
 * collect matches and go on to the end, and the existence tests stop at the first match.
 */
#include "school/agenda/RelationRencontreResponsable.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationRencontreResponsable_Base::TXiRelationRencontreResponsable_Base(
    TXiRencontre &ARencontres, TXiResponsable &AResponsables)
    : TXiClientServeur(u"TXiRelationRencontreResponsable"_s), FRencontres(ARencontres),
      FResponsables(AResponsables) {
    // Unique, so a guardian is linked to a meeting at most once; the lists below therefore need no
    // removal of duplicates.
    FIndexRencontreResponsable = CreerIndex(true, {u"NumeroRencontre"_s, u"NumeroResponsable"_s});
    // The meeting as second column makes link order ascending by meeting number for a given
    // guardian.
    FIndexResponsableRencontre = CreerIndex(false, {u"NumeroResponsable"_s, u"NumeroRencontre"_s});
}

void TXiRelationRencontreResponsable_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroRencontre"_s}, &FRencontres, false);
    DeclarerReferencement({u"NumeroResponsable"_s}, &FResponsables, false);
}

uint32_t TXiRelationRencontreResponsable::NumeroRelation(uint32_t ARencontre,
                                                         uint32_t AResponsable) const {
    TypeRelationRencontreResponsable cle{};
    cle.NumeroRencontre = ARencontre;
    cle.NumeroResponsable = AResponsable;
    return FIndexRencontreResponsable->NumeroDeCle(&cle);
}

bool TXiRelationRencontreResponsable::EstResponsableDeRencontre(uint32_t ARencontre,
                                                                uint32_t AResponsable) const {
    return NumeroRelation(ARencontre, AResponsable) != 0;
}

TCardinalDynArray TXiRelationRencontreResponsable::RelationsDeRencontre(uint32_t ARencontre) const {
    return NumerosDeChamp(*FIndexRencontreResponsable,
                          &TypeRelationRencontreResponsable::NumeroRencontre, ARencontre, 1);
}

TCardinalDynArray
TXiRelationRencontreResponsable::RelationsDeResponsable(uint32_t AResponsable) const {
    return NumerosDeChamp(*FIndexResponsableRencontre,
                          &TypeRelationRencontreResponsable::NumeroResponsable, AResponsable, 1);
}

TCardinalDynArray
TXiRelationRencontreResponsable::ResponsablesDeRencontre(uint32_t ARencontre) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeRencontre(ARencontre))
        if (const auto *l = Get(n)) r.push_back(l->NumeroResponsable);
    return r;
}

TCardinalDynArray
TXiRelationRencontreResponsable::RencontresDeResponsable(uint32_t AResponsable) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeResponsable(AResponsable))
        if (const auto *l = Get(n)) r.push_back(l->NumeroRencontre);
    return r;
}

// The callback returns true to stop the walk, and that true becomes the result; false means go on,
// and a walk that reaches the end, or has no links, returns false. The template is defined ahead
// of its callers because its body is visible only in this file.
template <class F>
bool TXiRelationRencontreResponsable::ParcourirRencontres(uint32_t AResponsable,
                                                          F &&AVisiter) const {
    for (const uint32_t n : RelationsDeResponsable(AResponsable))
        if (const auto *l = Get(n))
            if (AVisiter(l->NumeroRencontre)) return true;
    return false;
}

TCardinalDynArray
TXiRelationRencontreResponsable::RencontresDeResponsableDansSession(uint32_t AResponsable,
                                                                    uint32_t ASession) const {
    TCardinalDynArray r;
    ParcourirRencontres(AResponsable, [&](uint32_t ARencontre) {
        // GetExistant raises if the meeting is gone, which ends the whole query instead of leaving
        // an entry out.
        if (FRencontres.GetExistant(ARencontre).NumeroSessionRencontre == ASession)
            r.push_back(ARencontre);
        // Always false, so that every link is visited; the walk's result is not used.
        return false;
    });
    return r;
}

TCardinalDynArray TXiRelationRencontreResponsable::RencontresDeResponsablePourEleveDansSession(
    uint32_t AResponsable, uint32_t AEleve, uint32_t ASession) const {
    TCardinalDynArray r;
    ParcourirRencontres(AResponsable, [&](uint32_t ARencontre) {
        const TypeRencontre &m = FRencontres.GetExistant(ARencontre);
        // A guardian may have meetings about several pupils in one session, so both fields must
        // match.
        if (m.NumeroEleve == AEleve && m.NumeroSessionRencontre == ASession)
            r.push_back(ARencontre);
        return false;
    });
    return r;
}

bool TXiRelationRencontreResponsable::ExisteRencontreProfesseurResponsableDansSession(
    uint32_t AProfesseur, uint32_t AResponsable, uint32_t ASession) const {
    return ParcourirRencontres(AResponsable, [&](uint32_t ARencontre) {
        const TypeRencontre *m = FRencontres.Get(ARencontre);
        // The null test comes first: a link to a missing meeting counts as no match and the walk
        // goes on.
        return m && m->NumeroSessionRencontre == ASession && m->NumeroProfesseur == AProfesseur;
    });
}

// Stricter than the test above, as the pupil must match too. The arguments also come in another
// order, with the session first, and all are plain numbers that the compiler cannot tell apart.
bool TXiRelationRencontreResponsable::ExisteRencontre(uint32_t ASession, uint32_t AResponsable,
                                                      uint32_t AProfesseur, uint32_t AEleve) const {
    return ParcourirRencontres(AResponsable, [&](uint32_t ARencontre) {
        const TypeRencontre *m = FRencontres.Get(ARencontre);
        return m && m->NumeroSessionRencontre == ASession && m->NumeroProfesseur == AProfesseur &&
               m->NumeroEleve == AEleve;
    });
}
