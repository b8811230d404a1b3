#pragma once

#include "calc/contrats/CouleursSkinGrille.h"
#include "calc/grille/StylesDessin.h"
#include "core/graphisme/Couleurs.h"
#include "school/types/RessourceEx.h"

#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>

// Sizes given for 96 pixels per inch, scaled to the screen (MulDiv, rounded); font sizes,
// above 96 pixels per inch, by the height of "0" in the default font / 14. The screen comes
// from IMetriquesEcranGrille, 96 pixels per inch and 14 without it.
int32_t ConvertirSelonDPI(int32_t APixels);
int32_t ConvertirTailleFonteSelonDPI(int32_t ATaille);

struct TypeAplat {
    TColor Couleur = 0;
    TypeStyleBrosse Style = TypeStyleBrosse::bsSolid;

    void Init(TColor ACouleur, TypeStyleBrosse AStyle) {
        Couleur = ACouleur;
        Style = AStyle;
    }
    static TypeAplat Create(TColor ACouleur, TypeStyleBrosse AStyle) { return {ACouleur, AStyle}; }
    friend bool operator==(const TypeAplat &, const TypeAplat &) = default;
};
using TypeAplats = QList<TypeAplat>;

enum TypeThemeGrille : uint8_t { cThemeStd, cThemeDiag, cThemePermutation };
enum TypeModeRetaillage : uint8_t { cRetaillageInterdit, cRetaillageStd, cRetaillageLibre };

struct TypeOptionsGrilleTaille {
    int32_t MARGE_CELLULE = 0;
    int32_t BORDURE_CADRE_MAX = 0;
    int32_t BORDURE_CADRE_MIN = 0;
    int32_t MARGE_LIGNES_SPECIALES = 0;
    int32_t SCROLLBAR_SIZE = 0;
    int32_t MIN_TAILLE_TRANCHE = 0;
    int32_t MAX_TAILLE_TRANCHE = 0;
    int32_t MIN_TAILLE_HORAIRE = 0;
    int32_t MAX_TAILLE_HORAIRE = 0;
    int32_t MIN_PLAGES_VISIBLES = 0;
    int32_t MIN_TRANCHES_VISIBLES = 0;
    int32_t MIN_HORAIRES_VISIBLES = 0;
    int32_t MAX_TAILLE_LEGENDE_TRANCHE = 0;
    int32_t PROPORTION_LIGNES_GRILLE = 50;
    int32_t PROPORTION_LIGNES_GRILLE_SECONDAIRE = 25;
    int32_t EPAISSEUR_MARQUE_BLOC_PARTIEL = 0;
    int32_t EPAISSEUR_SEPARATEUR_PLAGES = 0;
    int32_t EPAISSEUR_SEPARATEUR_TRANCHES = 0;
    int32_t MARGE_SUPP_LEGENDE_PLAGE = 0;
    bool DOUBLE_LIGNE_PLAGE_HORAIRE = true;
    int32_t PROPORTION_ONGLET_TRANCHE = 15;
    int32_t MIN_ONGLET = 0;
    int32_t MAX_ONGLET = 0;
    int32_t ROGNER_MEILLEURE_PLACE = 0;
    double ROGNAGE_STD_LIGNES_SPECIALES = 0;
    bool MONTRER_TOUJOURS_PLAGES = false;

    // The framework's defaults, scaled to the screen.
    static TypeOptionsGrilleTaille Defaut();
    friend bool operator==(const TypeOptionsGrilleTaille &,
                           const TypeOptionsGrilleTaille &) = default;
};

struct TypeOptionsGrillePaint {
    int32_t TAILLE_POLICE_BLOC = 0;
    int32_t TAILLE_POLICE_LIBELLE = 0;
    int32_t MIN_TAILLE_POLICE_GRILLE = 0;
    int32_t DECALAGE_LIBELLE_HORAIRE = 0;
    TColor COULEUR_FOND_PANEL = 0;
    TColor COULEUR_FOND_GRILLE = 0;
    TColor COULEUR_LIGNES_GRILLE = 0;
    TColor COULEUR_LIGNES_GRILLE_SECONDAIRE = 0;
    TColor COULEUR_MARQUE_BLOC_PARTIEL = 0;
    TColor COULEUR_CADRE_SELECTION = 0;
    TColor COULEUR_CADRE_SELECTION_AUX = 0;
    TColor COULEUR_DEFAUT_BLOC = 0;
    TypeAplats COULEURS_INDISPOS;
    TypeStylePinceau STYLE_MARQUE_BLOC_PARTIEL = TypeStylePinceau::psDot;
    TypeStylePinceau STYLE_LIGNE_GRILLE_PARTIELLE = TypeStylePinceau::psSolid;
    TColor COULEUR_ONGLET_SELECTIONNE_COURANT = 0;
    TColor COULEUR_ONGLET_SELECTIONNE_CACHE = 0;
    TColor COULEUR_ONGLET_COURANT = 0;
    TColor COULEUR_ONGLET_CACHE = 0;
    TColor COULEUR_FOND_ONGLET = 0;
    TColor COULEUR_HACHURE_ONGLET = 0;
    TColor COULEUR_SOUS_ONGLET = 0;
    TColor COULEUR_LEGENDE_HORAIRE = 0;
    TColor COULEUR_LEGENDE_TRANCHE = 0;
    TColor COULEUR_LEGENDE_PLAGE = 0;
    TColor FOND_LEGENDE_PLAGE = 0;
    TColor COULEUR_MIJOURNEE = 0;
    TColor COULEUR_PAUSEDEJEUNER = 0;
    TColor COULEUR_PAUSE = 0;
    bool TRANSPARENCE_LIGNES_SPECIALES = true;
    int32_t ROGNER_MARGE_DIAGNOSTIC = 0;
    TColor CELLULE_PERMUTABLE = 0;
    bool AVEC_COMPLEMENT_INFO_TRANCHE = false;
    bool COURS_AVEC_BISEAU = false;

    // The standard theme's defaults, with the skin's colours.
    static TypeOptionsGrillePaint Defaut();
    friend bool operator==(const TypeOptionsGrillePaint &,
                           const TypeOptionsGrillePaint &) = default;
};

struct TypeOptionsGrilleComportement {
    TypeModeRetaillage ModeRetaillage = cRetaillageStd;
    bool RecentrerGabaritPartout = true;
    bool LibellesHorairesEditables = false;
    int32_t SeuilCoursManuel = 10;
    bool AutoriserMultiMarques = true;
    bool AvecNotifSouris = false;
    // Bit 0: a plain click drags a template, a Ctrl-click toggles its band.
    uint8_t MethodeChoixGabarits = 1;
    bool AvecRecherchePermutables = true;
    bool InterdireSelectionInterne = false;
    friend bool operator==(const TypeOptionsGrilleComportement &,
                           const TypeOptionsGrilleComportement &) = default;
};

struct TypeOptionsGrilleDiagnostic {
    bool AVEC_MARGE_DIAGNOSTIC = true;
    TColor COULEUR_CADRE_DIAGNOSTIC = TColor(0x0000BF00);
    TColor COULEUR_CADRE_DIAGNOSTIC_INACTIF = TColor(0x0000FFFF);
    TColor COULEUR_CADRE_DIAGNOSTIC_AVEC_GENANTS = TColor(0x0003D1FD);
    TColor COULEUR_EVAL_CRITIQUE = 0;
    TColor COULEUR_EVAL_EXCLUE = TColor(0x00FF0000);
    TColor COULEUR_EVAL_PEDAGOGIQUE = TColor(0x00FF0000);
    TColor COULEUR_EVAL_POSSIBLE = TColor(0x00FFFFFF);
    TColor COULEUR_EVAL_GENANT = TColor(0x006EFEFE);
    TColor COULEUR_MEILLEURE_PLACE = TColor(0x00FFFF00);
    TColor COULEUR_MEILLEURE_PLACE_PARTIEL = TColor(0x0000CCCC);
    friend bool operator==(const TypeOptionsGrilleDiagnostic &,
                           const TypeOptionsGrilleDiagnostic &) = default;
};

// The options of a grid view: sizes, paint per theme, behaviour and diagnostic colours.
class TOptionsGrille {
public:
    TOptionsGrille();
    virtual ~TOptionsGrille();
    TOptionsGrille(const TOptionsGrille &) = delete;
    TOptionsGrille &operator=(const TOptionsGrille &) = delete;

    // A new object of the class's own clone class with its creation defaults, then Assign.
    virtual std::unique_ptr<TOptionsGrille> CreateClone() const;
    // Everything but the theme.
    virtual void Assign(const TOptionsGrille &ASource);
    TypeOptionsGrillePaint Paint() const { return FPaint[FTheme]; }

    TypeThemeGrille FTheme = cThemeStd;
    std::array<TypeOptionsGrillePaint, 3> FPaint;
    TypeOptionsGrilleTaille Taille;
    TypeOptionsGrilleComportement Comportement;
    TypeOptionsGrilleDiagnostic Diagnostic;
};

// The options of the school line, refreshed from the skin.
class TOptionsGrilleDizudo : public TOptionsGrille {
public:
    explicit TOptionsGrilleDizudo(int32_t ATypeSkinData);

    std::unique_ptr<TOptionsGrille> CreateClone() const override;
    void Assign(const TOptionsGrille &ASource) override;
    // Takes the colour set of the kind of skin data, then calls the hooks in order: the
    // three themes' paint, then sizes, behaviour and diagnostic colours.
    void Actualiser(int32_t ATypeSkinData);
    int32_t GetTypeSkinData() const { return FTypeSkinData; }

protected:
    virtual void InitPaintCommun(TypeOptionsGrillePaint &APaint);
    virtual void ActualiserPaintStd(const TJeuxCouleurs &AJeux, TypeOptionsGrillePaint &APaint);
    virtual void ActualiserPaintDiag(const TJeuxCouleurs &AJeux, TypeOptionsGrillePaint &APaint);
    virtual void ActualiserPaintPermutation(const TJeuxCouleurs &AJeux,
                                            TypeOptionsGrillePaint &APaint);
    virtual void ActualiserTaille(const TJeuxCouleurs &AJeux, TypeOptionsGrilleTaille &ATaille);
    virtual void ActualiserComportement(const TJeuxCouleurs &AJeux,
                                        TypeOptionsGrilleComportement &AComportement);
    virtual void ActualiserDiagnostic(const TJeuxCouleurs &AJeux,
                                      TypeOptionsGrilleDiagnostic &ADiagnostic);

    int32_t FTypeSkinData = 0;
};

struct TypePoliceRubriqueBloc {
    QString Nom;
    int32_t Taille = 0;
    bool bTailleAuto = false;
    TypeStylesPolice Styles;
};

// What course blocks show.
struct TypeOptionsContenuBlocDizudo {
    TypePoliceRubriqueBloc PoliceRubrique;
    bool bUneRubriqueParLigne = false;
    bool ComposantesAvecGroupe = false;
    bool bSansBandeau = false;

    // "Arial", 8, automatic size, bold; one heading a line.
    void InitDefaut();
    friend bool operator==(const TypeOptionsContenuBlocDizudo &A,
                           const TypeOptionsContenuBlocDizudo &B);
};

// The timetable's options: the user's grid colours in the standard theme, block contents.
class TOptionsGrilleDizudoTav : public TOptionsGrilleDizudo {
public:
    explicit TOptionsGrilleDizudoTav(int32_t ATypeSkinData);

    std::unique_ptr<TOptionsGrille> CreateClone() const override;
    void Assign(const TOptionsGrille &ASource) override;

    TypeOptionsContenuBlocDizudo FOptionsContenuBloc;

protected:
    void InitPaintCommun(TypeOptionsGrillePaint &APaint) override;
    void ActualiserPaintStd(const TJeuxCouleurs &AJeux, TypeOptionsGrillePaint &APaint) override;
    void ActualiserTaille(const TJeuxCouleurs &AJeux, TypeOptionsGrilleTaille &ATaille) override;
    void ActualiserDiagnostic(const TJeuxCouleurs &AJeux,
                              TypeOptionsGrilleDiagnostic &ADiagnostic) override;
};

enum TypeLegendeRencontre : uint8_t {
    LR_None,
    LR_MatiereRencontre,
    LR_ProfesseurRencontre,
    LR_EleveRencontre,
    LR_ResponsableRencontre,
    LR_SalleRencontre
};

// Meeting grids. Their clones are timetable options: the legends are not copied.
class TOptionsGrilleRencontreDizudoTav : public TOptionsGrilleDizudoTav {
public:
    using TOptionsGrilleDizudoTav::TOptionsGrilleDizudoTav;
    void SetLegendes(std::span<const TypeLegendeRencontre> ALegendes, bool AAvecCouleurDesiderata);

    QList<TypeLegendeRencontre> FLegendesRencontre;
    bool FAvecCouleurDesiderata = false;
};

// Council grids.
class TOptionsGrilleConseilDizudoTav : public TOptionsGrilleDizudoTav {
public:
    using TOptionsGrilleDizudoTav::TOptionsGrilleDizudoTav;
};

enum TypeLegendeCours : uint8_t {
    LC_None,
    LC_PartiesCoursDePartiesLiees,
    LC_PartiesCoursDePartiesDeClasse,
    LC_MatiereCours,
    LC_ProfesseurCours,
    LC_GroupeCours,
    LC_ClasseCours,
    LC_SalleCours,
    LC_CoEnseignantsCours,
    LC_SiteCours,
    LC_PeriodeCours,
    LC_PonderationCours,
    LC_AlternanceCours,
    LC_MemoCours,
    LC_LibelleCours,
    LC_PersonnelCours,
    LC_MaterielCours,
    LC_RemplacantCours,
    LC_CoursConseil_Classe,
    LC_CoursConseil_Salle,
    LC_CoursConseil_DeA
};

enum TypeFondCouleurCours : uint8_t {
    FCC_None,
    FCC_Matiere,
    FCC_Classe,
    FCC_Site,
    FCC_CoursConseil
};

struct TypeLegendesEtCouleurFond {
    QList<TypeLegendeCours> FLegendesCours;
    TypeFondCouleurCours FTypeFondCouleurCours = FCC_None;
};

// Course grids: legends and background kind, by default and per resource genre. A part or a
// pupil reads and writes the class's entry.
class TOptionsGrilleCoursDizudoTav : public TOptionsGrilleDizudoTav {
public:
    using TOptionsGrilleDizudoTav::TOptionsGrilleDizudoTav;

    std::unique_ptr<TOptionsGrille> CreateClone() const override;
    void Assign(const TOptionsGrille &ASource) override;

    // The defaults; true when either changed.
    bool SetLegendes(std::span<const TypeLegendeCours> ALegendes, TypeFondCouleurCours AFond);
    // True when the genre had no entry, or its entry changed.
    bool SetLegendes(TypeGenreRessourceEx AGenre, std::span<const TypeLegendeCours> ALegendes,
                     TypeFondCouleurCours AFond);
    // The genre's entry; without one the first entry's, without any (or for InvalideEx) the
    // defaults.
    QList<TypeLegendeCours> GetLegendesCours(TypeGenreRessourceEx AGenre) const;
    TypeFondCouleurCours GetTypeFondCouleurCours(TypeGenreRessourceEx AGenre) const;

    QList<TypeLegendeCours> FLegendesCours;
    TypeFondCouleurCours FTypeFondCouleurCours = FCC_None;
    // Absent until a genre is first set.
    std::unique_ptr<std::map<TypeGenreRessourceEx, TypeLegendesEtCouleurFond>>
        FDictLegendesEtFondTranches;

private:
    const TypeLegendesEtCouleurFond *Entree(TypeGenreRessourceEx AGenre) const;
};
