#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/classes/Niveau.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/suivi/AvisChefDEtablissement.h"
#include "school/suivi/AvisCommentaire.h"

#include <cstdint>

// What the school booklet says of a pupil for one level: the head of school's opinion and
// three comments.
struct TypeInfosLivretScolaireEleve {
    uint32_t Ident;
    uint32_t NumeroEleve; // with the level, unique
    uint32_t NumeroNiveau;
    uint32_t NumeroAvisChefDetablissement; // 0: none
    TInfosAvisCommentaire InfosAvisCommentaireCE;
    TInfosAvisCommentaire InfosAvisCommentaireEngagement;
    TInfosAvisCommentaire InfosAvisCommentaireInvestissement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInfosLivretScolaireEleve, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroNiveau), TAV_CHAMP(NumeroAvisChefDetablissement),
                             TAV_CHAMP(InfosAvisCommentaireCE),
                             TAV_CHAMP(InfosAvisCommentaireEngagement),
                             TAV_CHAMP(InfosAvisCommentaireInvestissement))

// The comment of that kind; an empty one past the last kind.
TInfosAvisCommentaire GetInfosAvisCommentaire(const TypeInfosLivretScolaireEleve &AInfos,
                                              TypeAvisCommentaire AGenre);

class TXiInfosLivretScolaireEleve_Base : public TXiClientServeur<TypeInfosLivretScolaireEleve> {
    TAV_CLASSE_XI(TXiInfosLivretScolaireEleve_Base, TXiClientServeur_)
public:
    TXiInfosLivretScolaireEleve_Base(TXiAvisChefDEtablissement &AAvis, TXiEleve &AEleves,
                                     TXiNiveau &ANiveaux, TXiPersonnel &APersonnels,
                                     TXiProfesseur &AProfesseurs);
    void DeclarerReferencements() override;

protected:
    TXiAvisChefDEtablissement &FAvis;
    TXiEleve &FEleves;
    TXiNiveau &FNiveaux;
    TXiPersonnel &FPersonnels;
    TXiProfesseur &FProfesseurs;
    TIndexComparaison<TypeInfosLivretScolaireEleve> *FIndexEleveNiveau; // unique
    TIndexComparaison<TypeInfosLivretScolaireEleve> *FIndexNiveauAvis;
    TIndexComparaison<TypeInfosLivretScolaireEleve> *FIndexAvis;
    TIndexComparaison<TypeInfosLivretScolaireEleve> *FIndexAuteurCE;
    TIndexComparaison<TypeInfosLivretScolaireEleve> *FIndexAuteurEngagement;
    TIndexComparaison<TypeInfosLivretScolaireEleve> *FIndexAuteurInvestissement;
};

class TXiInfosLivretScolaireEleve : public TXiInfosLivretScolaireEleve_Base {
    TAV_CLASSE_XI(TXiInfosLivretScolaireEleve, TXiInfosLivretScolaireEleve_Base)
public:
    using TXiInfosLivretScolaireEleve_Base::TXiInfosLivretScolaireEleve_Base;

    uint32_t NumeroDInfos(uint32_t AEleve, uint32_t ANiveau) const;
    TCardinalDynArray InfosDEleve(uint32_t AEleve) const;
    TCardinalDynArray InfosDAvis(uint32_t AAvis) const;
    // False and an empty comment for a missing row.
    bool InfosAvisCommentaire(uint32_t ANumero, TypeAvisCommentaire AGenre,
                              TInfosAvisCommentaire &AInfos) const;
    // The rows where a comment of a kind in AGenres has this author, once each, in table
    // order.
    TCardinalDynArray InfosDAuteur(uint32_t AIndividu, TypeGenreIndividuAuteur AGenreIndividu,
                                   TypesAvisCommentaire AGenres) const;
};
