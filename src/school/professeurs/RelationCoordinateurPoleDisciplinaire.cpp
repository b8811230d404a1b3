/*
 * Keeps which teachers coordinate which disciplinary poles and answers the question from either
 * side. The constructor creates a unique pole-first index and a coordinator-first one. Each list
 * method searches the index that starts with its argument, then replaces the link numbers found
 * with the numbers from the other side of the link.
 */
#include "school/professeurs/RelationCoordinateurPoleDisciplinaire.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationCoordinateurPoleDisciplinaire;

TXiRelationCoordinateurPoleDisciplinaire_Base::TXiRelationCoordinateurPoleDisciplinaire_Base(
    TXiPoleDisciplinaire &APoles, TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiRelationCoordinateurPoleDisciplinaire"_s), FPoles(APoles),
      FProfesseurs(AProfesseurs) {
    // Being unique, this index allows a single row per pole and coordinator; a pole may still have
    // several coordinators, and a teacher several poles.
    FIndexPoleCoordinateur =
        CreerIndex(true, {u"NumeroPoleDisciplinaire"_s, u"NumeroCoordinateur"_s});
    FIndexCoordinateurPole =
        CreerIndex(false, {u"NumeroCoordinateur"_s, u"NumeroPoleDisciplinaire"_s});
    Referencements().ProposerIndex(*FIndexPoleCoordinateur);
    Referencements().ProposerIndex(*FIndexCoordinateurPole);
}

void TXiRelationCoordinateurPoleDisciplinaire_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroPoleDisciplinaire"_s}, &FPoles, false);
    DeclarerReferencement({u"NumeroCoordinateur"_s}, &FProfesseurs, false);
}

void TXiRelationCoordinateurPoleDisciplinaire_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    if (const uint32_t vide = FProfesseurs.NumeroProfesseurVide())
        DeclarerValeurInterdite(u"NumeroCoordinateur"_s, vide);
}

uint32_t TXiRelationCoordinateurPoleDisciplinaire::NumeroRelation(uint32_t APole,
                                                                  uint32_t ACoordinateur) const {
    // Positional values follow the struct's field order: Ident, pole, coordinator. Swapping the
    // last two would compile and look for another pair.
    const TypeRelation cle{0, APole, ACoordinateur};
    return FIndexPoleCoordinateur->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiRelationCoordinateurPoleDisciplinaire::CoordinateursDePole(uint32_t APole) const {
    TCardinalDynArray r =
        NumerosDeChamp(*FIndexPoleCoordinateur, &TypeRelation::NumeroPoleDisciplinaire, APole, 1);
    // Overwrites each link number in place, which needs the reference. If links 11 and 14 join the
    // pole to teachers 8 and 5, the index gives 14, 11 and the result becomes 5, 8.
    for (uint32_t &n : r) n = Get(n)->NumeroCoordinateur;
    return r;
}

TCardinalDynArray
TXiRelationCoordinateurPoleDisciplinaire::PolesDeCoordinateur(uint32_t ACoordinateur) const {
    TCardinalDynArray r = NumerosDeChamp(*FIndexCoordinateurPole, &TypeRelation::NumeroCoordinateur,
                                         ACoordinateur, 1);
    // The same replacement in the other direction; the order holds because the index sorts by pole
    // within a coordinator.
    for (uint32_t &n : r) n = Get(n)->NumeroPoleDisciplinaire;
    return r;
}
