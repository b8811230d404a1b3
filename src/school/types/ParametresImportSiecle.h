#pragma once

#include "core/conteneurs/EnsembleDe.h"
#include "core/serialisation/InfoType.h"

#include <QString>

#include <array>

#include <cstdint>

// The kinds of data an import from the national pupil database writes. Ordinals are the
// stored values; the four ending in "Vide" let an empty incoming value overwrite the base's.
enum TypeDonneeImportSiecle : uint8_t {
    DIS_ImportNouveauxEleves,
    DIS_MAJEleves,
    DIS_MAJIdentiteEleves,
    DIS_MAJCoordonneesEleves,
    DIS_MAJTelephonesEleves,
    DIS_MAJTelephonesElevesVide,
    DIS_MAJAutorisationSMSEleves,
    DIS_MAJMailEleves,
    DIS_MAJMailElevesVide,
    DIS_MAJAdresseEleves,
    DIS_MAJCodePostalEleves,
    DIS_MAJVilleEleves,
    DIS_MAJResponsables,
    DIS_MAJIdentiteResponsables,
    DIS_MAJTelephonesResponsables,
    DIS_MAJTelephonesResponsablesVide,
    DIS_MAJAutorisationSMSResponsables,
    DIS_MAJMailResponsables,
    DIS_MAJMailResponsablesVide,
    DIS_MAJAdresseResponsables,
    DIS_MAJCodePostalResponsables,
    DIS_MAJVilleResponsables,
    DIS_MAJAutresInfosResponsables,
    DIS_MAJScolariteActiveEleves,
    DIS_MAJClasseEleves,
    DIS_MAJDatesEntreeSortieEleves,
    DIS_MAJMotifSortieEleves,
    DIS_MAJFormationEleves,
    DIS_MAJRedoublantEleves,
    DIS_MAJRegimeEleves,
    DIS_MAJStatutEleves,
    DIS_MAJOptionsEleves,
    DIS_MAJAdhesionTransportsEleves,
    DIS_MAJDroitBoursesEleves,
    DIS_MAJScolaritePrecedenteEleves,
    DIS_MAJScolaritePrevEleves,
    DIS_MAJClassePrevEleves,
    DIS_MAJFormationPrevEleves,
    DIS_MAJRedoublantPrevEleves,
    DIS_MAJOptionsPrevEleves,
    DIS_IgnorerElevesSortis,
    DIS_ImporterGroupesEleves,
    DIS_MAJMefClasses
};
// Six bytes in memory; the stored block writes it as a 64-bit set.
using TypeDonneesImportSiecle =
    TEnsembleDe<TypeDonneeImportSiecle, DIS_ImportNouveauxEleves, DIS_MAJMefClasses>;
TAV_INFO_TYPE_ENUMERATION(
    TypeDonneeImportSiecle, u"DIS_ImportNouveauxEleves", u"DIS_MAJEleves", u"DIS_MAJIdentiteEleves",
    u"DIS_MAJCoordonneesEleves", u"DIS_MAJTelephonesEleves", u"DIS_MAJTelephonesElevesVide",
    u"DIS_MAJAutorisationSMSEleves", u"DIS_MAJMailEleves", u"DIS_MAJMailElevesVide",
    u"DIS_MAJAdresseEleves", u"DIS_MAJCodePostalEleves", u"DIS_MAJVilleEleves",
    u"DIS_MAJResponsables", u"DIS_MAJIdentiteResponsables", u"DIS_MAJTelephonesResponsables",
    u"DIS_MAJTelephonesResponsablesVide", u"DIS_MAJAutorisationSMSResponsables",
    u"DIS_MAJMailResponsables", u"DIS_MAJMailResponsablesVide", u"DIS_MAJAdresseResponsables",
    u"DIS_MAJCodePostalResponsables", u"DIS_MAJVilleResponsables",
    u"DIS_MAJAutresInfosResponsables", u"DIS_MAJScolariteActiveEleves", u"DIS_MAJClasseEleves",
    u"DIS_MAJDatesEntreeSortieEleves", u"DIS_MAJMotifSortieEleves", u"DIS_MAJFormationEleves",
    u"DIS_MAJRedoublantEleves", u"DIS_MAJRegimeEleves", u"DIS_MAJStatutEleves",
    u"DIS_MAJOptionsEleves", u"DIS_MAJAdhesionTransportsEleves", u"DIS_MAJDroitBoursesEleves",
    u"DIS_MAJScolaritePrecedenteEleves", u"DIS_MAJScolaritePrevEleves", u"DIS_MAJClassePrevEleves",
    u"DIS_MAJFormationPrevEleves", u"DIS_MAJRedoublantPrevEleves", u"DIS_MAJOptionsPrevEleves",
    u"DIS_IgnorerElevesSortis", u"DIS_ImporterGroupesEleves", u"DIS_MAJMefClasses")

// The user's choice of what to import, and the date from which pupils count as gone. A
// choice acts only when its parent choices are made too.
struct TypeParametresImportSiecle {
    TypeDonneesImportSiecle Donnees;
    double DatePourSortieEleves = 0;

    void Initialiser(const TypeDonneesImportSiecle &ADonnees, double ADate) {
        Donnees = ADonnees;
        DatePourSortieEleves = ADate;
    }
    void AjouterEnleverDonnee(TypeDonneeImportSiecle ADonnee, bool AAjouter) {
        AAjouter ? Donnees.Inclure(ADonnee) : Donnees.Exclure(ADonnee);
    }
    // Whether the choice may be offered, given the others and whether the base holds pupils.
    bool GetDonneePossible(TypeDonneeImportSiecle ADonnee, int32_t ANbElevesBase) const;
    // The value and all its parents are chosen; never for a "Vide" modifier.
    bool GetDonneeAMettreAJour(TypeDonneeImportSiecle ADonnee) const;
    // For a telephone or e-mail item (or its modifier): an empty value (blanks count as
    // empty) is written only with the modifier.
    bool GetDonneePourValeurAMettreAJour(TypeDonneeImportSiecle ADonnee,
                                         const QString &AValeur) const;
    bool DesDonneesAImporterOuMettreAJour() const;
};
// A set type of the layer is 1, 2, 4 or 8 bytes wide or a multiple of 8: in a record the six
// bytes are described as they lie.
template <> struct TInfoTypeDe<TypeDonneesImportSiecle> {
    static_assert(sizeof(TypeDonneesImportSiecle) == 6);
    static const TInfoType *Info() { return TInfoTypeDe<std::array<uint8_t, 6>>::Info(); }
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeParametresImportSiecle, TAV_CHAMP(Donnees),
                             TAV_CHAMP_DATE(DatePourSortieEleves))
