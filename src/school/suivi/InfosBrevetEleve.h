#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/notation/Palier.h"
#include "school/notation/RelationElevePilierDeCompetence.h"
#include "school/suivi/AvisChefDEtablissement.h"
#include "school/suivi/EnseignementComplement.h"
#include "school/suivi/EpreuveBrevet.h"
#include "school/suivi/MentionBrevet.h"
#include "school/types/Note.h"
#include "school/types/Type3Etats.h"

#include <QString>
#include <cstdint>

// A pupil's national-diploma data at one level: common-base attestation, head-of-school
// opinion, complementary teaching and its points, the final tests' marks, the result.
struct TypeInfosBrevetEleve {
    uint32_t Ident;
    uint32_t NumeroEleve;                        // required; once per level
    uint32_t NumeroPalier;                       // required
    uint32_t NumeroAvisChefDEtablissement;       // 0 = none
    TDateTime DateAttestationSocle;              // 0 = not attested
    uint32_t NumeroRelationElevePilierHorsSocle; // 0 = none
    QString Appreciation;
    TypeEnseignementComplement EnseignementComplement;
    TypeNote NombreDePointsComplementaires;
    TypeNotesEpreuveBrevet TableauDeNotes;
    Type3Etats Recu;
    TypeMentionBrevet Mention;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeInfosBrevetEleve, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroPalier), TAV_CHAMP(NumeroAvisChefDEtablissement),
                             TAV_CHAMP_DATE(DateAttestationSocle),
                             TAV_CHAMP(NumeroRelationElevePilierHorsSocle), TAV_CHAMP(Appreciation),
                             TAV_CHAMP(EnseignementComplement),
                             TAV_CHAMP(NombreDePointsComplementaires), TAV_CHAMP(TableauDeNotes),
                             TAV_CHAMP(Recu), TAV_CHAMP(Mention))

class TXiInfosBrevetEleve_Base : public TXiClientServeur<TypeInfosBrevetEleve> {
    TAV_CLASSE_XI(TXiInfosBrevetEleve_Base, TXiClientServeur_)
public:
    TXiInfosBrevetEleve_Base(TXiAvisChefDEtablissement &AAvis, TXiEleve &AEleves,
                             TXiPalier &APaliers,
                             TXiRelationElevePilierDeCompetence &ARelationsPilier);

    void DeclarerReferencements() override;

protected:
    TXiAvisChefDEtablissement &FAvis;
    TXiEleve &FEleves;
    TXiPalier &FPaliers;
    TXiRelationElevePilierDeCompetence &FRelationsPilier;
    TIndexComparaison<TypeInfosBrevetEleve> *FIndexElevePalier; // unique
    TIndexComparaison<TypeInfosBrevetEleve> *FIndexAvis;
    TIndexComparaison<TypeInfosBrevetEleve> *FIndexPalier;
    TIndexComparaison<TypeInfosBrevetEleve> *FIndexRelationHorsSocle;
};

class TXiInfosBrevetEleve : public TXiInfosBrevetEleve_Base {
    TAV_CLASSE_XI(TXiInfosBrevetEleve, TXiInfosBrevetEleve_Base)
public:
    using TXiInfosBrevetEleve_Base::TXiInfosBrevetEleve_Base;

    // No points and no marks yet (NoteVide), result unknown, not attested.
    void ValeursParDefautDe(TypeInfosBrevetEleve &ARecord) const override;

    uint32_t InfosBrevetDEleveEtPalier(uint32_t AEleve, uint32_t APalier) const;
    // 0 when the base has no cycle 4 level.
    uint32_t InfosBrevetDEleveCycle4(uint32_t AEleve) const;
    TCardinalDynArray InfosBrevetDEleve(uint32_t AEleve) const;
    TCardinalDynArray InfosBrevetDePalier(uint32_t APalier) const;
    TCardinalDynArray InfosBrevetDAvis(uint32_t AAvis) const;
    TCardinalDynArray InfosBrevetDeRelationHorsSocle(uint32_t ARelation) const;
    TDateTime DateAttestationSocleDeInfos(uint32_t ANumero) const;
    // The pupil's rows with an attestation date, by level.
    TypeListeCardinal InfosBrevetAvecAttestation(uint32_t AEleve) const;
    // The pupil's result outside the common base at the level when it is on APilier; 0
    // otherwise, and when any argument is 0.
    uint32_t RelationHorsSocleDEleve(uint32_t AEleve, uint32_t APalier, uint32_t APilier) const;
    uint32_t ServiceHorsSocleDEleve(uint32_t AEleve, uint32_t APalier, uint32_t APilier) const;
};
