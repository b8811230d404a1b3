/*
 * Decides which import choices may be offered, which take effect, and whether an incoming value is
 * written. The choices form a tree under DIS_MAJEleves: Parents gives all the ancestors of a
 * choice at once, so one set inclusion checks the whole chain. The "Vide" modifiers stand outside
 * the tree and are tied to their item by ItemDuModificateur, which relies on the order of the
 * enumeration.
 */
#include "school/types/ParametresImportSiecle.h"

namespace {

// The parents of a choice: the pupils' update and, for a group, the choice leading it.
TypeDonneesImportSiecle Parents(TypeDonneeImportSiecle ADonnee) {
    switch (ADonnee) {
    case DIS_MAJTelephonesEleves:
    case DIS_MAJAutorisationSMSEleves:
    case DIS_MAJMailEleves:
    case DIS_MAJAdresseEleves:
    case DIS_MAJCodePostalEleves:
    case DIS_MAJVilleEleves: return {DIS_MAJEleves, DIS_MAJCoordonneesEleves};
    case DIS_MAJIdentiteResponsables:
    case DIS_MAJTelephonesResponsables:
    case DIS_MAJAutorisationSMSResponsables:
    case DIS_MAJMailResponsables:
    case DIS_MAJAdresseResponsables:
    case DIS_MAJCodePostalResponsables:
    case DIS_MAJVilleResponsables:
    case DIS_MAJAutresInfosResponsables: return {DIS_MAJEleves, DIS_MAJResponsables};
    case DIS_MAJClasseEleves:
    case DIS_MAJDatesEntreeSortieEleves:
    case DIS_MAJMotifSortieEleves:
    case DIS_MAJFormationEleves:
    case DIS_MAJRedoublantEleves:
    case DIS_MAJRegimeEleves:
    case DIS_MAJStatutEleves:
    case DIS_MAJOptionsEleves:
    case DIS_MAJAdhesionTransportsEleves:
    case DIS_MAJDroitBoursesEleves: return {DIS_MAJEleves, DIS_MAJScolariteActiveEleves};
    case DIS_MAJClassePrevEleves:
    case DIS_MAJFormationPrevEleves:
    case DIS_MAJRedoublantPrevEleves:
    case DIS_MAJOptionsPrevEleves: return {DIS_MAJEleves, DIS_MAJScolaritePrevEleves};
    case DIS_MAJIdentiteEleves:
    case DIS_MAJCoordonneesEleves:
    case DIS_MAJResponsables:
    case DIS_MAJScolariteActiveEleves:
    case DIS_MAJScolaritePrecedenteEleves:
    case DIS_MAJScolaritePrevEleves: return {DIS_MAJEleves};
    // Choices without a parent, and the "Vide" modifiers, get an empty set, which is included in
    // any set of choices.
    default: return {};
    }
}

// A "Vide" modifier with the item it modifies; DIS_ImportNouveauxEleves (ordinal 0) for
// another value.
TypeDonneeImportSiecle ItemDuModificateur(TypeDonneeImportSiecle ADonnee) {
    switch (ADonnee) {
    case DIS_MAJTelephonesElevesVide:
    case DIS_MAJMailElevesVide:
    case DIS_MAJTelephonesResponsablesVide:
    // Each modifier is declared just after its item: DIS_MAJMailElevesVide is 8 and
    // DIS_MAJMailEleves 7. Inserting a value between them would break this.
    case DIS_MAJMailResponsablesVide: return TypeDonneeImportSiecle(ADonnee - 1);
    default: return DIS_ImportNouveauxEleves;
    }
}

bool EstVide(const QString &AValeur) {
    for (QChar c : AValeur)
        if (c.unicode() > 32) return false;
    return true;
}

} // namespace

bool TypeParametresImportSiecle::GetDonneePossible(TypeDonneeImportSiecle ADonnee,
                                                   int32_t ANbElevesBase) const {
    switch (ADonnee) {
    case DIS_ImportNouveauxEleves:
    case DIS_IgnorerElevesSortis:
    case DIS_MAJMefClasses: return true;
    case DIS_ImporterGroupesEleves:
        // Groups need pupils to hold: new ones being imported, or existing ones being updated.
        return Donnees.Contient(DIS_ImportNouveauxEleves) ||
               (ANbElevesBase != 0 && Donnees.Contient(DIS_MAJEleves));
    default: break;
    }
    // From here on the choices update existing pupils, so an empty base offers none of them.
    if (ANbElevesBase == 0) return false;
    if (ADonnee == DIS_MAJEleves) return true;
    // Never offered, even when their parents are chosen.
    if (ADonnee == DIS_MAJAutorisationSMSEleves || ADonnee == DIS_MAJAutresInfosResponsables)
        return false;
    if (const TypeDonneeImportSiecle item = ItemDuModificateur(ADonnee);
        item != DIS_ImportNouveauxEleves)
        return Parents(item) <= Donnees && Donnees.Contient(item);
    const TypeDonneesImportSiecle parents = Parents(ADonnee);
    // The empty set would pass the inclusion test, so it is refused explicitly.
    return !parents.EstVide() && parents <= Donnees;
}

bool TypeParametresImportSiecle::GetDonneeAMettreAJour(TypeDonneeImportSiecle ADonnee) const {
    // Without this a modifier would pass on its own, since its parent set is empty.
    if (ItemDuModificateur(ADonnee) != DIS_ImportNouveauxEleves) return false;
    return Donnees.Contient(ADonnee) && Parents(ADonnee) <= Donnees;
}

bool TypeParametresImportSiecle::GetDonneePourValeurAMettreAJour(TypeDonneeImportSiecle ADonnee,
                                                                 const QString &AValeur) const {
    TypeDonneeImportSiecle item = ItemDuModificateur(ADonnee);
    // Finds whether ADonnee is itself an item with a modifier: for DIS_MAJMailEleves (7), value 8
    // leads back to 7. Passing 8 directly gives the same item.
    if (item == DIS_ImportNouveauxEleves &&
        ItemDuModificateur(TypeDonneeImportSiecle(ADonnee + 1)) == ADonnee)
        item = ADonnee;
    if (item == DIS_ImportNouveauxEleves) return GetDonneeAMettreAJour(ADonnee);
    if (!GetDonneeAMettreAJour(item)) return false;
    // The modifier sits at item + 1; without it, only a value with some content is written.
    return Donnees.Contient(TypeDonneeImportSiecle(item + 1)) || !EstVide(AValeur);
}

bool TypeParametresImportSiecle::DesDonneesAImporterOuMettreAJour() const {
    for (int d = DIS_ImportNouveauxEleves; d <= DIS_MAJMefClasses; ++d) {
        const auto donnee = TypeDonneeImportSiecle(d);
        // These three only enable or qualify other choices: DIS_MAJEleves alone gives false.
        if (donnee == DIS_MAJEleves || donnee == DIS_IgnorerElevesSortis ||
            donnee == DIS_ImporterGroupesEleves)
            continue;
        if (GetDonneeAMettreAJour(donnee)) return true;
    }
    return false;
}
