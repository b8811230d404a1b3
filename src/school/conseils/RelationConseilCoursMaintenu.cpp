/*
 * Records which timetable courses are kept during class councils and finds them by council or by
 * course. One index starts with the council and the other with the course, so each search has its
 * field in front. Co-teaching is in neither index and is therefore filtered row by row after the
 * search.
 */
#include "school/conseils/RelationConseilCoursMaintenu.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationConseilCoursMaintenu;

TXiRelationConseilCoursMaintenu_Base::TXiRelationConseilCoursMaintenu_Base(
    TXiConseilDeClasse &AConseils, TXiCours &ACours)
    : TXiClientServeur(u"TXiRelationConseilCoursMaintenu"_s), FConseils(AConseils), FCours(ACours) {
    FIndexConseilCours = CreerIndex(true, {u"NumeroConseil"_s, u"NumeroCoursMaintenu"_s});
    // Not declared unique, but the index above already allows a council and course pair only once.
    FIndexCoursConseil = CreerIndex(false, {u"NumeroCoursMaintenu"_s, u"NumeroConseil"_s});
    Referencements().ProposerIndex(*FIndexConseilCours);
}

void TXiRelationConseilCoursMaintenu_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // The last argument lets the council be 0; a course is required.
    DeclarerReferencement({u"NumeroConseil"_s}, &FConseils, true);
    DeclarerReferencement({u"NumeroCoursMaintenu"_s}, &FCours, false);
}

uint32_t TXiRelationConseilCoursMaintenu::RelationDe(uint32_t AConseil, uint32_t ACours) const {
    // Positional, in the struct's field order; only the council and the course take part in the
    // search.
    const TypeRelation cle{0, AConseil, ACours, 0, 0, false};
    return FIndexConseilCours->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationConseilCoursMaintenu::RelationsDuConseil(uint32_t AConseil) const {
    return NumerosDeChamp(*FIndexConseilCours, &TypeRelation::NumeroConseil, AConseil, 1);
}

TCardinalDynArray TXiRelationConseilCoursMaintenu::RelationsDuCoursMaintenu(uint32_t ACours) const {
    return NumerosDeChamp(*FIndexCoursConseil, &TypeRelation::NumeroCoursMaintenu, ACours, 1);
}

bool TXiRelationConseilCoursMaintenu::EstCoursMaintenu(uint32_t ACours) const {
    // One matching row is enough, whatever its council or co-teaching flag.
    return NumeroDeChamp(*FIndexCoursConseil, &TypeRelation::NumeroCoursMaintenu, ACours, 1) != 0;
}

TypeListeCardinal TXiRelationConseilCoursMaintenu::RelationsDuCoursMaintenuEnCoEnseignement(
    uint32_t ACours, bool ACoEnseignement) const {
    TypeListeCardinal r;
    // The flag must match exactly: false selects the rows kept without co-teaching, not all rows.
    for (const uint32_t n : RelationsDuCoursMaintenu(ACours))
        if (GetExistant(n).EstCoEnseignement == ACoEnseignement) r.Append(n);
    return r;
}

TypeEnsembleCardinal
TXiRelationConseilCoursMaintenu::CoursMaintenusDesConseils(std::span<const uint32_t> AConseils,
                                                           bool ACoEnseignement) const {
    TypeEnsembleCardinal r;
    for (const uint32_t conseil : AConseils)
        for (const uint32_t n : RelationsDuConseil(conseil)) {
            const TypeRelation &l = GetExistant(n);
            // A set, so a course kept by several of the councils appears once. If councils 1 and 2
            // both keep course 8, the result holds a single 8.
            if (l.EstCoEnseignement == ACoEnseignement) r.Add(l.NumeroCoursMaintenu);
        }
    return r;
}
