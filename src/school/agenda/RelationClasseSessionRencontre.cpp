/*
 * Links classes to the meeting sessions they are invited to, and reads the links from both sides.
 * Two indexes hold the same two columns in opposite order, so a lookup by session or by class can
 * each match on a leading column. NumeroRelation finds the link for an exact pair, and the
 * membership test and the batch lookup both rest on its 0 for no link.
 */
#include "school/agenda/RelationClasseSessionRencontre.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationClasseSessionRencontre_Base::TXiRelationClasseSessionRencontre_Base(
    TXiClasse &AClasses, TXiSessionRencontre &ASessions)
    : TXiClientServeur(u"TXiRelationClasseSessionRencontre"_s), FClasses(AClasses),
      FSessions(ASessions) {
    // Allows a single link per session and class.
    FIndexSessionClasse = CreerIndex(true, {u"NumeroSession"_s, u"NumeroClasse"_s});
    FIndexClasseSession = CreerIndex(false, {u"NumeroClasse"_s, u"NumeroSession"_s});
}

void TXiRelationClasseSessionRencontre_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroClasse"_s}, &FClasses, false);
    DeclarerReferencement({u"NumeroSession"_s}, &FSessions, false);
}

uint32_t TXiRelationClasseSessionRencontre::NumeroRelation(uint32_t ASession,
                                                           uint32_t AClasse) const {
    TypeRelationClasseSessionRencontre cle{};
    cle.NumeroSession = ASession;
    cle.NumeroClasse = AClasse;
    return FIndexSessionClasse->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationClasseSessionRencontre::RelationsDeClasse(uint32_t AClasse) const {
    return NumerosDeChamp(*FIndexClasseSession, &TypeRelationClasseSessionRencontre::NumeroClasse,
                          AClasse, 1);
}

TCardinalDynArray TXiRelationClasseSessionRencontre::RelationsDeSession(uint32_t ASession) const {
    return NumerosDeChamp(*FIndexSessionClasse, &TypeRelationClasseSessionRencontre::NumeroSession,
                          ASession, 1);
}

TCardinalDynArray TXiRelationClasseSessionRencontre::ClassesDeSession(uint32_t ASession) const {
    TCardinalDynArray r;
    // Comes out ascending and without duplicates with no sort, because the index orders a
    // session's links by class. Classes linked as 9, 2, 5 are returned as 2, 5, 9.
    for (const uint32_t n : RelationsDeSession(ASession)) r.push_back(GetExistant(n).NumeroClasse);
    return r;
}

bool TXiRelationClasseSessionRencontre::EstClasseDeSession(uint32_t AClasse,
                                                           uint32_t ASession) const {
    // The arguments change places here; both are plain numbers, so the compiler would not notice a
    // mix-up.
    return NumeroRelation(ASession, AClasse) != 0;
}

TCardinalDynArray TXiRelationClasseSessionRencontre::RelationsDeClassesDeSession(
    uint32_t ASession, std::span<const uint32_t> AClasses) const {
    TCardinalDynArray r;
    r.reserve(AClasses.size());
    // Keeps the zeros and repeats so that positions match AClasses: if only class 3 is linked, by
    // row 21, then 3, 8, 3 gives 21, 0, 21.
    for (const uint32_t c : AClasses) r.push_back(NumeroRelation(ASession, c));
    return r;
}
