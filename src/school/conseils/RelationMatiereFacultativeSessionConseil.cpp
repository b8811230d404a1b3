/*
 * Records the subjects that are optional in a council session and derives the others from them. A
 * subject without a row for the session counts as not optional, so the complement starts from the
 * whole subject table and takes subjects away.
 */
#include "school/conseils/RelationMatiereFacultativeSessionConseil.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationMatiereFacultativeSessionConseil;

TXiRelationMatiereFacultativeSessionConseil_Base::TXiRelationMatiereFacultativeSessionConseil_Base(
    TXiMatiere &AMatieres, TXiSessionConseil &ASessions)
    : TXiClientServeur(u"TXiRelationMatiereFacultativeSessionConseil"_s), FMatieres(AMatieres),
      FSessions(ASessions) {
    // Unique, so a subject is optional at most once per session. The subject as second field is
    // what puts MatieresFacultatives in ascending order.
    FIndexSessionMatiere = CreerIndex(true, {u"NumeroSession"_s, u"NumeroMatiere"_s});
    FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"_s});
}

void TXiRelationMatiereFacultativeSessionConseil_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroSession"_s}, &FSessions, false);
}

TCardinalDynArray
TXiRelationMatiereFacultativeSessionConseil::RelationsDeSession(uint32_t ASession) const {
    return NumerosDeChamp(*FIndexSessionMatiere, &TypeRelation::NumeroSession, ASession, 1);
}

TCardinalDynArray
TXiRelationMatiereFacultativeSessionConseil::RelationsDeMatiere(uint32_t AMatiere) const {
    // No field count is needed, as this index has a single field.
    return NumerosDeChamp(*FIndexMatiere, &TypeRelation::NumeroMatiere, AMatiere);
}

TCardinalDynArray
TXiRelationMatiereFacultativeSessionConseil::MatieresFacultatives(uint32_t ASession) const {
    TCardinalDynArray r;
    for (const uint32_t n : RelationsDeSession(ASession)) r.push_back(GetExistant(n).NumeroMatiere);
    return r;
}

TypeEnsembleCardinal
TXiRelationMatiereFacultativeSessionConseil::MatieresNonFacultatives(uint32_t ASession) const {
    TypeEnsembleCardinal r;
    // The set must be full before the removals. With subjects 1 to 6, optional 2 and 5, not
    // designated 1 and room booking 6, the result is 3 and 4.
    r.AddNotSorted(FMatieres.TousLesNumeros());
    for (const uint32_t m : MatieresFacultatives(ASession)) r.Remove(m);
    // A number of 0 means there is no such predefined subject, and nothing is removed.
    if (const uint32_t m = FMatieres.NumeroMatiereNonDesignee()) r.Remove(m);
    if (const uint32_t m = FMatieres.NumeroMatiereReservationSalle()) r.Remove(m);
    return r;
}
