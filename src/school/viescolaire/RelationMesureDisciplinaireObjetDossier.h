#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/viescolaire/GenreMesureDisciplinaire.h"

#include <cstdint>

class TXiDossier;
class TXiObjetDossier;
class TXiPunition;
class TXiSanction;

// A file object (a motive) carried by a punishment, sanction, file or incident, the measure
// being read in the table of its genre; a motive is linked once to a measure.
struct TypeRelationMesureDisciplinaireObjetDossier {
    uint32_t Ident;
    TypeGenreMesureDisciplinaire GenreMesureDisciplinaire;
    uint32_t NumeroMesureDisciplinaire; // never 0
    uint32_t NumeroObjetDossier;        // never 0
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationMesureDisciplinaireObjetDossier, TAV_CHAMP(Ident),
                             TAV_CHAMP(GenreMesureDisciplinaire),
                             TAV_CHAMP(NumeroMesureDisciplinaire), TAV_CHAMP(NumeroObjetDossier))

class TXiRelationMesureDisciplinaireObjetDossier
    : public TXiClientServeur<TypeRelationMesureDisciplinaireObjetDossier> {
    TAV_CLASSE_XI(TXiRelationMesureDisciplinaireObjetDossier, TXiClientServeur_)
public:
    // The incidents are kept as any table: the measures are checked through the base's
    // association by genre.
    TXiRelationMesureDisciplinaireObjetDossier(TXiDossier &ADossiers,
                                               TXiClientServeur_ &AIncidents,
                                               TXiObjetDossier &AObjets, TXiPunition &APunitions,
                                               TXiSanction &ASanctions);
    void DeclarerReferencements() override;

    TCardinalDynArray RelationsDeMesure(uint32_t AMesure, TypeGenreMesureDisciplinaire AGenre) const;
    TCardinalDynArray RelationsDObjetDossier(uint32_t AObjet) const;
    TCardinalDynArray RelationsDObjetDossierEtGenre(uint32_t AObjet,
                                                    TypeGenreMesureDisciplinaire AGenre) const;
    TypeEnsembleCardinal ObjetsDossierDeMesure(uint32_t AMesure,
                                               TypeGenreMesureDisciplinaire AGenre) const;
    TypeEnsembleCardinal MesuresDObjetDossier(uint32_t AObjet,
                                              TypeGenreMesureDisciplinaire AGenre) const;

private:
    TXiDossier &FDossiers;
    TXiClientServeur_ &FIncidents;
    TXiObjetDossier &FObjets;
    TXiPunition &FPunitions;
    TXiSanction &FSanctions;
    TIndexComparaison<TypeRelationMesureDisciplinaireObjetDossier> *FIndexMesure; // unique
    TIndexComparaison<TypeRelationMesureDisciplinaireObjetDossier> *FIndexObjet;
};
