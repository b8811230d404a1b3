#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/etablissement/Coefficient.h"
#include "school/etablissement/Etablissement.h"
#include "school/familles/ClasseHistorique.h"
#include "school/familles/EleveHistorique.h"
#include "school/familles/ProfesseurHistorique.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreClasseHistorique.h"
#include "school/types/GenreEleveHistorique.h"
#include "school/types/GenreProfesseurHistorique.h"
#include "school/types/Note.h"
#include "school/types/ParametresSelonPays.h"
#include "school/types/Positionnement.h"

#include <QString>
#include <cstdint>

// One yearly result of a pupil in a subject. The pupil, the teacher and the class are
// current resources or former ones, as their genre says. A father row groups the child
// rows that name its Ident.
struct TypeHistorique {
    uint32_t Ident;
    uint32_t IdentHistoriquePere; // 0 = none
    bool EstPere;
    uint32_t Annee;
    TypeGenreEleveHistorique GenreEleveHistorique;
    uint32_t NumeroEleve; // required
    uint32_t NumeroMatiere;
    uint32_t NumeroMetaMatiere;
    TypeGenreProfesseurHistorique GenreProfesseurHistorique;
    uint32_t NumeroProfesseur;
    uint32_t NumeroEtablissement;
    TypeGenreClasseHistorique GenreClasseHistorique;
    uint32_t NumeroClasse;
    uint32_t NumeroNiveau;
    uint32_t Occurrence;
    TypeNote MoyenneEleve;
    TypeNote MoyenneEleveDeliberee;
    uint32_t NumeroNiveauDAcquisition;
    TypeNote MoyenneClasse;
    QString AppreciationAnnuelle;
    TypeCoefficient Coefficient;
    TypeNote Bareme;
    TypePositionnement Positionnement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeHistorique, TAV_CHAMP(Ident), TAV_CHAMP(IdentHistoriquePere),
                             TAV_CHAMP(EstPere), TAV_CHAMP(Annee), TAV_CHAMP(GenreEleveHistorique),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(NumeroMatiere),
                             TAV_CHAMP(NumeroMetaMatiere), TAV_CHAMP(GenreProfesseurHistorique),
                             TAV_CHAMP(NumeroProfesseur), TAV_CHAMP(NumeroEtablissement),
                             TAV_CHAMP(GenreClasseHistorique), TAV_CHAMP(NumeroClasse),
                             TAV_CHAMP(NumeroNiveau), TAV_CHAMP(Occurrence),
                             TAV_CHAMP(MoyenneEleve), TAV_CHAMP(MoyenneEleveDeliberee),
                             TAV_CHAMP(NumeroNiveauDAcquisition), TAV_CHAMP(MoyenneClasse),
                             TAV_CHAMP(AppreciationAnnuelle), TAV_CHAMP(Coefficient),
                             TAV_CHAMP(Bareme), TAV_CHAMP(Positionnement))

class TXiHistorique_Base : public TXiClientServeur<TypeHistorique> {
    TAV_CLASSE_XI(TXiHistorique_Base, TXiClientServeur_)
public:
    TXiHistorique_Base(TXiClasse &AClasses, TXiClasseHistorique &AClassesHistoriques,
                       TXiEleve &AEleves, TXiEleveHistorique &AElevesHistoriques,
                       TXiEtablissement &AEtablissements, TXiMatiere &AMatieres,
                       TXiMetaMatiere &AMetaMatieres, TXiNiveau &ANiveaux,
                       TXiNiveauDAcquisition &ANiveauxDAcquisition, TXiProfesseur &AProfesseurs,
                       TXiProfesseurHistorique &AProfesseursHistoriques,
                       const TypeParametresSelonPays &AParametresSelonPays);

    void DeclarerReferencements() override;

protected:
    TXiClasse &FClasses;
    TXiClasseHistorique &FClassesHistoriques;
    TXiEleve &FEleves;
    TXiEleveHistorique &FElevesHistoriques;
    TXiEtablissement &FEtablissements;
    TXiMatiere &FMatieres;
    TXiMetaMatiere &FMetaMatieres;
    TXiNiveau &FNiveaux;
    TXiNiveauDAcquisition &FNiveauxDAcquisition;
    TXiProfesseur &FProfesseurs;
    TXiProfesseurHistorique &FProfesseursHistoriques;
    // The base's own settings, read at each call.
    const TypeParametresSelonPays &FParametresSelonPays;
    // In the order they are declared: the row key first.
    TIndexComparaison<TypeHistorique> *FIndexCle;
    TIndexComparaison<TypeHistorique> *FIndexEleveMatiere;
    TIndexComparaison<TypeHistorique> *FIndexPere;
    TIndexComparaison<TypeHistorique> *FIndexEleveAnnee;
    TIndexComparaison<TypeHistorique> *FIndexClasseAnnee;
    TIndexComparaison<TypeHistorique> *FIndexAnneeMetaMatiere;
    TIndexComparaison<TypeHistorique> *FIndexMetaMatiereCoefficient;
    TIndexComparaison<TypeHistorique> *FIndexEtablissement;
    TIndexComparaison<TypeHistorique> *FIndexMatiere;
    TIndexComparaison<TypeHistorique> *FIndexNiveau;
    TIndexComparaison<TypeHistorique> *FIndexNiveauDAcquisition;
    TIndexComparaison<TypeHistorique> *FIndexProfesseur;
};

class TXiHistorique : public TXiHistorique_Base {
    TAV_CLASSE_XI(TXiHistorique, TXiHistorique_Base)
public:
    using TXiHistorique_Base::TXiHistorique_Base;

    // No averages yet, coefficient 1 and the country's default scale.
    void ValeursParDefautDe(TypeHistorique &ARecord) const override;

    uint32_t TrouverHistorique(uint32_t AAnnee, uint32_t ANiveau,
                               TypeGenreEleveHistorique AGenreEleve, uint32_t AEleve,
                               uint32_t AMetaMatiere, TypeCoefficient ACoefficient,
                               uint32_t AMatiere, TypeGenreProfesseurHistorique AGenreProfesseur,
                               uint32_t AProfesseur, TypeGenreClasseHistorique AGenreClasse,
                               uint32_t AClasse) const;
    // In index order.
    TypeListeCardinal HistoriquesDeClasse(uint32_t AClasse, TypeGenreClasseHistorique AGenre) const;
    TypeListeCardinal HistoriquesDEtablissement(uint32_t AEtablissement) const;
    TypeListeCardinal HistoriquesDeMatiere(uint32_t AMatiere) const;
    TypeListeCardinal HistoriquesDeMetaMatiere(uint32_t AMetaMatiere) const;
    TypeListeCardinal HistoriquesDeNiveau(uint32_t ANiveau) const;
    TypeListeCardinal HistoriquesDAnnee(uint32_t AAnnee) const;
    TypeListeCardinal HistoriquesDeProfesseur(uint32_t AProfesseur,
                                              TypeGenreProfesseurHistorique AGenre) const;
    // The years present, ascending, year 0 left out.
    TypeListeCardinal Annees() const;
    // One year, or every year for -1 (the classes' oldest first, the pupils' newest first);
    // father rows only unless AAvecFils.
    TypeListeCardinal HistoriquesDeClasseSurAnnee(TypeGenreClasseHistorique AGenre,
                                                  uint32_t AClasse, int32_t AAnnee,
                                                  bool AAvecFils) const;
    TypeListeCardinal HistoriquesDEleveSurAnnee(TypeGenreEleveHistorique AGenre, uint32_t AEleve,
                                                int32_t AAnnee, bool AAvecFils) const;
    // Raises EExceptionArticleInexistant for a missing row.
    TypeListeCardinal HistoriquesFils(uint32_t ANumero) const;
    // 0 for a missing row or one without father.
    uint32_t HistoriquePere(uint32_t ANumero) const;
    bool EstPere(uint32_t ANumero) const;
    // The father rows among ANumeros, in their order.
    TypeListeCardinal FiltrerPeres(const TypeListeCardinal &ANumeros) const;
    // Each row of the subject as its father row: itself when it is one, else its father.
    TypeEnsembleCardinal HistoriquesPeresDeMatiere(uint32_t AMatiere) const;

private:
    // The rows of AIndex from ACle on while their genre and number are those of ACle.
    template <class F>
    TypeListeCardinal Parcourir(const TIndexComparaison<TypeHistorique> &AIndex,
                                const TypeHistorique &ACle, F AMemeRessource, int32_t AAnnee,
                                bool AAvecFils) const;
};
