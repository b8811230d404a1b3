#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/graphisme/Couleurs.h"
#include "data/tables/index/CelluleTransactionnelle.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Calendrier.h"
#include "school/classes/ContraintesClasse.h"
#include "school/classes/Niveau.h"
#include "school/classes/OrigineCreationClasse.h"
#include "school/classes/SaisieOrientations.h"
#include "school/classes/Salle.h"
#include "school/etablissement/Bulletin.h"
#include "school/etablissement/CDI.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/ExamenScolaire.h"
#include "school/etablissement/Filiere.h"
#include "school/etablissement/MaquetteReleve.h"
#include "school/types/GenreNotation.h"
#include "school/types/Positionnement.h"

#include <QString>
#include <cstdint>

class TParametresAnnee;
class TParametresGrille;
class TParametresNotation;

// A class the timetable places courses for, with its level, course of study, exam, report
// templates and the dates of its orientation and diploma publications.
struct TypeClasse {
    uint32_t Ident;
    TypeOrigineCreationClasse OrigineCreation;
    QString Nom;                           // unique
    uint32_t NumeroCalendrierPreferentiel; // 0 allowed
    TypeGenreNotation GenreNotation;
    TypePositionnement Positionnement;
    uint32_t NumeroNiveau; // 0 allowed
    bool BulletinPersonnalise;
    bool RelevePersonnalise;
    uint32_t NumeroExamenScolaire; // 0 allowed
    uint32_t NumeroFiliere;        // 0 allowed
    QString Infos;
    uint32_t Effectif;
    uint32_t NumeroDivisionGEP; // 0 allowed
    QString NomDivisionGEP;
    uint32_t NumeroEtablissementBase;   // never 0
    uint32_t NumeroSallePreferentielle; // 0 allowed
    uint32_t NumeroContraintes;         // never 0
    TColor Couleur;
    TypeDatesSaisieOrientations DatesSaisieOrientations;
    TypePublierSaisieOrientations PublierSaisieOrientations;
    bool PublierBrevet;
    TDateTime DatePublierBrevet;
    bool PublierCompetence;
    TDateTime DatePublierCompetence;
    uint32_t NumeroMaquetteReleve; // never 0
    QString SuffixePourGroupe;
    uint32_t NumeroMaquetteBulletinCompetence; // never 0
    uint32_t NumeroCDI;                        // 0 allowed
    bool EstExtrait;                           // in the working selection
    bool Visible;
    QString CodeLongItalie;
    QString idOnde;
};
TAV_INFO_TYPE_ENREGISTREMENT(
    TypeClasse, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation), TAV_CHAMP(Nom),
    TAV_CHAMP(NumeroCalendrierPreferentiel), TAV_CHAMP(GenreNotation), TAV_CHAMP(Positionnement),
    TAV_CHAMP(NumeroNiveau), TAV_CHAMP(BulletinPersonnalise), TAV_CHAMP(RelevePersonnalise),
    TAV_CHAMP(NumeroExamenScolaire), TAV_CHAMP(NumeroFiliere), TAV_CHAMP(Infos),
    TAV_CHAMP(Effectif), TAV_CHAMP(NumeroDivisionGEP), TAV_CHAMP(NomDivisionGEP),
    TAV_CHAMP(NumeroEtablissementBase), TAV_CHAMP(NumeroSallePreferentielle),
    TAV_CHAMP(NumeroContraintes), TAV_CHAMP(Couleur),
    TAV_CHAMP_INDEXE(DatesSaisieOrientations, TypeDateSaisieOrientation),
    TAV_CHAMP_INDEXE(PublierSaisieOrientations, TypePublierSaisieOrientation),
    TAV_CHAMP(PublierBrevet), TAV_CHAMP_DATE(DatePublierBrevet), TAV_CHAMP(PublierCompetence),
    TAV_CHAMP_DATE(DatePublierCompetence), TAV_CHAMP(NumeroMaquetteReleve),
    TAV_CHAMP(SuffixePourGroupe), TAV_CHAMP(NumeroMaquetteBulletinCompetence), TAV_CHAMP(NumeroCDI),
    TAV_CHAMP(EstExtrait), TAV_CHAMP(Visible), TAV_CHAMP(CodeLongItalie), TAV_CHAMP(idOnde))

class TXiClasse_Base : public TXiClientServeur<TypeClasse> {
    TAV_CLASSE_XI(TXiClasse_Base, TXiClientServeur_)
public:
    TXiClasse_Base(const TPtr<TParametresAnnee> &AAnnee, const TPtr<TParametresGrille> &AGrille,
                   const TPtr<TParametresNotation> &ANotation, TXiBulletin &ABulletins,
                   TXiCalendrier &ACalendriers, TXiCDI &ACDI, TXiContraintesClasse &AContraintes,
                   TXiDivisionGEP &ADivisionsGEP, TXiEtablissementBase &AEtablissementsBase,
                   TXiExamenScolaire &AExamens, TXiFiliere &AFilieres,
                   TXiMaquetteReleve &AMaquettesReleve, TXiNiveau &ANiveaux, TXiSalle &ASalles);

    void DeclarerReferencements() override;

    // The rows in name order.
    const TIndexComparaison<TypeClasse> &IndexOrdreNom() const { return *FIndexNom; }

protected:
    TPtr<TParametresAnnee> FAnnee;
    TPtr<TParametresGrille> FGrille;
    TPtr<TParametresNotation> FNotation;
    TXiBulletin &FBulletins;
    TXiCalendrier &FCalendriers;
    TXiCDI &FCDI;
    TXiContraintesClasse &FContraintes;
    TXiDivisionGEP &FDivisionsGEP;
    TXiEtablissementBase &FEtablissementsBase;
    TXiExamenScolaire &FExamens;
    TXiFiliere &FFilieres;
    TXiMaquetteReleve &FMaquettesReleve;
    TXiNiveau &FNiveaux;
    TXiSalle &FSalles;

    TIndexComparaison<TypeClasse> *FIndexNom;
    // Visible classes first, then the extracted ones, then by name.
    TIndexComparaison<TypeClasse> *FIndexVisibleExtraitNom;
    TIndexComparaison<TypeClasse> *FIndexDivisionGEP;
    // The empty class alone.
    TIndexComparaison<TypeClasse> *FIndexOrigine;
    TIndexComparaison<TypeClasse> *FIndexNomSansCasse;
    TIndexComparaison<TypeClasse> *FIndexGenreNotationNiveau;
    TIndexComparaison<TypeClasse> *FIndexBulletinCompetence;
    TIndexComparaison<TypeClasse> *FIndexCalendrier;
    TIndexComparaison<TypeClasse> *FIndexCDI;
    TIndexComparaison<TypeClasse> *FIndexContraintes;
    TIndexComparaison<TypeClasse> *FIndexEtablissementBase;
    TIndexComparaison<TypeClasse> *FIndexExamen;
    TIndexComparaison<TypeClasse> *FIndexFiliere;
    TIndexComparaison<TypeClasse> *FIndexMaquetteReleve;
    TIndexComparaison<TypeClasse> *FIndexNiveau;
    TIndexComparaison<TypeClasse> *FIndexSalle;
};

class TXiClasse : public TXiClasse_Base {
    TAV_CLASSE_XI(TXiClasse, TXiClasse_Base)
public:
    using TXiClasse_Base::TXiClasse_Base;

    // The empty class is neither modifiable nor deletable.
    bool EstModifiable(uint32_t ANumero) const override;
    bool EstSupprimable(uint32_t ANumero) const override;
    // Visible, graded as the notation block says, light yellow, with the default rows of the
    // other tables as they are at the call. NumeroContraintes stays 0: whoever creates a
    // class makes its constraints row first.
    void ValeursParDefautDe(TypeClasse &ARecord) const override;

    // The class other tables treat as no class; left out of every query on the real classes.
    uint32_t NumeroClasseVide() const { return FClasseVide; }
    void SetNumeroClasseVide(uint32_t AClasse) { FClasseVide = AClasse; }
    // The name the course tables use for it.
    uint32_t ClasseReservee() const { return NumeroClasseVide(); }

    // Exact name; 0 when none.
    uint32_t NumeroClasseDeNom(const QString &ANom) const;
    // With AApproche, case and accents ignored.
    uint32_t TrouverNumeroClasse(const QString &ANom, bool AApproche) const;
    // The classes naming the row, in index order, the empty class among them.
    TCardinalDynArray ClassesAvecNumeroCalendrierPreferentiel(uint32_t ACalendrier) const;
    TCardinalDynArray ClassesAvecNumeroCDI(uint32_t ACDI) const;
    TCardinalDynArray ClassesAvecNumeroContraintes(uint32_t AContraintes) const;
    TCardinalDynArray ClassesAvecNumeroDivisionGEP(uint32_t ADivision) const;
    TCardinalDynArray ClassesAvecNumeroEtablissementBase(uint32_t AEtablissementBase) const;
    TCardinalDynArray ClassesAvecNumeroExamenScolaire(uint32_t AExamen) const;
    TCardinalDynArray ClassesAvecNumeroFiliere(uint32_t AFiliere) const;
    TCardinalDynArray ClassesAvecNumeroMaquetteReleve(uint32_t AMaquette) const;
    TCardinalDynArray ClassesAvecNumeroNiveau(uint32_t ANiveau) const;
    TCardinalDynArray ClassesAvecNumeroSallePreferentielle(uint32_t ASalle) const;
    uint32_t PremiereClasseDeDivisionGEP(uint32_t ADivision) const;

    bool GetEstExtrait(uint32_t ANumero) const;
    TypeGenreNotation GetGenreNotation(uint32_t ANumero) const;
    TypePositionnement GetPositionnement(uint32_t ANumero) const;
    uint32_t GetNumeroMaquetteBulletinCompetence(uint32_t ANumero) const;
    uint32_t GetNumeroFiliere(uint32_t ANumero) const;
    uint32_t GetNumeroNiveau(uint32_t ANumero) const;
    uint32_t GetNumeroCalendrierPreferentiel(uint32_t ANumero) const;
    uint32_t GetNumeroEtablissementBase(uint32_t ANumero) const;
    uint32_t GetNumeroDivisionGEP(uint32_t ANumero) const;
    // 0 for the rooms table's empty room.
    uint32_t GetNumeroSallePreferentielle(uint32_t ANumero) const;
    // Light yellow for a missing class.
    TColor GetCouleur(uint32_t ANumero) const;
    // The colour all the classes share; light yellow when they differ or for none.
    TColor CouleurCommune(const TCardinalDynArray &AClasses) const;
    // The establishment of the class's establishment base; 0 when either is missing.
    uint32_t GetNumeroEtablissement(uint32_t ANumero) const;
    // The class's level is the live level of that predefined origin.
    bool EstClasseDuNiveauPredefini(uint32_t ANumero, TypeOrigineCreationNiveau AOrigine) const;
    bool EstClasseDe3eme(uint32_t ANumero) const {
        return EstClasseDuNiveauPredefini(ANumero, OCN_Pre_3EME);
    }
    // The day after the second term or the first semester, the year's first date for a
    // continuous grading; 0 otherwise.
    TDateTime DatePublicationBrevetParDefaut(const TypeClasse &AClasse) const;
    // A missing class counts as Aucun.
    TypeGenresNotation GenresNotationDesClasses(const TCardinalDynArray &AClasses) const;

    int32_t NombreClassesReelles() const;
    TypeEnsembleCardinal EnsembleNumerosClassesReelles() const;
    // The same classes in the name index's order, where EnsembleNumerosClassesReelles is
    // ascending.
    TCardinalDynArray ListeClassesReelles() const { return ClassesTriees(); }
    // By name.
    TCardinalDynArray ClassesTriees() const;
    TCardinalDynArray ClassesVisiblesTriees() const;
    TCardinalDynArray ClassesDuNiveauTriees(uint32_t ANiveau) const;
    // In index order.
    TCardinalDynArray ClassesVisiblesExtraites() const;
    int32_t NombreClassesVisiblesExtraites() const;
    bool ToutesClassesExtraites() const;
    // The first in creation order, compared with case; 0 when none.
    uint32_t NumeroClasseDeNomDivisionGEP(const QString &ANom) const;

    // Whether the row was written: false for the empty class, a missing class or no change.
    bool ModifierEstExtrait(uint32_t ANumero, bool AValeur);
    // Setting first clears the visible classes; true when any row changed.
    bool ExtraireClasses(const TCardinalDynArray &AClasses, bool AValeur);
    bool ExtraireClassesVisibles(bool AValeur, bool AAvecClasseVide);
    bool ExtraireToutesLesClasses(bool AValeur);

    static constexpr TColor CouleurParDefaut = CouleurRGB(255, 255, 153);

private:
    // The classes of that visibility whose flag is not AValeur get it.
    bool ExtraireClassesDeVisibilite(bool AVisible, bool AValeur, bool AAvecClasseVide);

    // Follows rollbacks, 0 after Vider or once its row is deleted.
    TCelluleTransactionnelle FClasseVide{*this};
};
