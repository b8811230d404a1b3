/*
 * Writes a pupil's one or two guardians as a single text, and the label of the family link a
 * relation carries. FRelations supplies the numbers, FResponsables and FLiens the wording.
 */
#include "queries/eleves/RequetesVisuRelationEleveResponsable.h"

using namespace Qt::StringLiterals;

QString TRequetesVisuRelationEleveResponsable::StrResponsablesDeEleve(uint32_t AEleve,
                                                                      uint8_t AQuels,
                                                                      bool AFormeEtDe) const {
    if (AQuels < 1 || AQuels > 3) return QString();
    const QString n1 = FResponsables.StrNom(FRelations.Responsable1DeEleve(AEleve), MNP_Civ_Nom);
    const QString n2 = FResponsables.StrNom(FRelations.Responsable2DeEleve(AEleve), MNP_Civ_Nom);
    if (AQuels == 1) return n1;
    if (AQuels == 2) return n2;
    // An absent guardian has an empty name here; returning the other alone avoids a dangling "et".
    if (n1.isEmpty()) return n2;
    if (n2.isEmpty()) return n1;
    // Both names go into one arg call, so a "%2" inside the first name is not replaced by the
    // second.
    return (AFormeEtDe ? u"%1 et de %2"_s : u"%1 et %2"_s).arg(n1, n2);
}

QString TRequetesVisuRelationEleveResponsable::StrLienParente(uint32_t ARelation) const {
    const TypeRelationEleveResponsable *r = FRelations.Get(ARelation);
    return r ? FLiens.StrLibelleLong(r->NumeroLienParente) : QString();
}
