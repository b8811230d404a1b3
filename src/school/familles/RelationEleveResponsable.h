#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/familles/LienParente.h"
#include "school/familles/Responsable.h"

#include <cstdint>
#include <span>

// A guardian of a pupil: the kinship, the legal-guardian rank and what the guardian receives
// about this pupil.
struct TypeRelationEleveResponsable {
    uint32_t Ident;
    uint32_t NumeroEleve;       // required
    uint32_t NumeroResponsable; // required
    uint32_t NumeroLienParente; // 0 = none
    bool DestinataireBulletin;
    bool DestinataireInfosEleve;
    bool DestinataireInfosProfesseur;
    bool DestinataireInfosRencontre;
    uint32_t ResponsableLegal; // 0 = not a legal guardian, 1 = first, 2 = second
    bool AccesEspaceParents;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationEleveResponsable, TAV_CHAMP(Ident), TAV_CHAMP(NumeroEleve),
                             TAV_CHAMP(NumeroResponsable), TAV_CHAMP(NumeroLienParente),
                             TAV_CHAMP(DestinataireBulletin), TAV_CHAMP(DestinataireInfosEleve),
                             TAV_CHAMP(DestinataireInfosProfesseur),
                             TAV_CHAMP(DestinataireInfosRencontre), TAV_CHAMP(ResponsableLegal),
                             TAV_CHAMP(AccesEspaceParents))

class TXiRelationEleveResponsable_Base : public TXiClientServeur<TypeRelationEleveResponsable> {
    TAV_CLASSE_XI(TXiRelationEleveResponsable_Base, TXiClientServeur_)
public:
    TXiRelationEleveResponsable_Base(TXiEleve &AEleves, TXiLienParente &ALiensParente,
                                     TXiResponsable &AResponsables);

    void DeclarerReferencements() override;

    // One first and one second legal guardian per pupil; any number of others.
    static TypeModeIndexation ModeIndexResponsableLegal(const TypeRelationEleveResponsable &A);

protected:
    TXiEleve &FEleves;
    TXiLienParente &FLiensParente;
    TXiResponsable &FResponsables;
    TIndexComparaison<TypeRelationEleveResponsable> *FIndexEleveResponsable;
    TIndexComparaison<TypeRelationEleveResponsable> *FIndexResponsableEleve;
    TIndexComparaison<TypeRelationEleveResponsable> *FIndexEleveRang;
    TIndexComparaison<TypeRelationEleveResponsable> *FIndexLienParente;
};

class TXiRelationEleveResponsable : public TXiRelationEleveResponsable_Base {
    TAV_CLASSE_XI(TXiRelationEleveResponsable, TXiRelationEleveResponsable_Base)
public:
    using TXiRelationEleveResponsable_Base::TXiRelationEleveResponsable_Base;

    // --- one link (0, false or the default row when there is none) ---
    uint32_t NumeroRelation(uint32_t AEleve, uint32_t AResponsable) const;
    // 0 for rank 0, which is not a key.
    uint32_t RelationDuResponsableLegal(uint32_t AEleve, uint32_t ARang) const;
    uint32_t ResponsableLegalDeEleve(uint32_t AEleve, uint32_t ARang) const;
    uint32_t Responsable1DeEleve(uint32_t AEleve) const {
        return ResponsableLegalDeEleve(AEleve, 1);
    }
    uint32_t Responsable2DeEleve(uint32_t AEleve) const {
        return ResponsableLegalDeEleve(AEleve, 2);
    }
    bool LireRelationResponsableLegal(uint32_t AEleve, uint32_t ARang,
                                      TypeRelationEleveResponsable &ARecord) const;
    bool RangResponsableLegal(uint32_t AEleve, uint32_t AResponsable, uint32_t &ARang) const;
    bool EstResponsableDeEleve(uint32_t AEleve, uint32_t AResponsable) const;
    bool EstRelationResponsableLegal1(uint32_t ARelation) const {
        return EstRelationDeRang(ARelation, 1);
    }
    bool EstRelationResponsableLegal2(uint32_t ARelation) const {
        return EstRelationDeRang(ARelation, 2);
    }
    bool EstRelationDeRang(uint32_t ARelation, uint32_t ARang) const;

    // --- lists ---
    // By rank, rank 0 first.
    TCardinalDynArray RelationsDEleve(uint32_t AEleve) const;
    // In index order.
    TCardinalDynArray RelationsDeResponsable(uint32_t AResponsable) const;
    TCardinalDynArray RelationsDeLienParente(uint32_t ALien) const;
    TypeEnsembleCardinal RelationsDesEleves(std::span<const uint32_t> AEleves) const;
    // By rank, kept when their rank is one of ARangs.
    TCardinalDynArray RelationsDEleveDeRangs(uint32_t AEleve,
                                             std::span<const uint32_t> ARangs) const;
    // Ascending.
    TCardinalDynArray ResponsablesDEleve(uint32_t AEleve) const;
    TCardinalDynArray ElevesDeResponsable(uint32_t AResponsable) const;
    int32_t NombreElevesDeResponsable(uint32_t AResponsable) const;
    // The pupils whose first or second legal guardian AResponsable is; ascending.
    TCardinalDynArray ElevesDuResponsableLegal(uint32_t AResponsable) const;
    TCardinalDynArray ResponsablesDEleveDeRang(uint32_t AEleve, uint32_t ARang) const;
    // The first legal guardian, the second, then the others by rank order.
    TCardinalDynArray ResponsablesDeEleveOrdonnes(uint32_t AEleve) const;
    uint32_t PremierResponsableDeEleve(uint32_t AEleve) const;
    // AFiltre: 0 rank 0, 1 rank 1, 2 rank 2, 3 ranks 1 and 2, 4 every rank; by rank.
    TCardinalDynArray ListeRelationsDEleveParRang(uint32_t AEleve, uint32_t AFiltre) const;
    TCardinalDynArray ListeResponsablesDEleveParRang(uint32_t AEleve, uint32_t AFiltre) const;

    // --- legal guardians and mailings ---
    bool ADeuxResponsablesLegaux(uint32_t AEleve) const;
    bool AUnResponsableLegal(uint32_t AEleve) const;
    // The legal guardians, but at most 1 unless the pupil has separate meetings for them.
    int32_t NombreResponsablesAConvoquer(uint32_t AEleve) const;
    // Whether this legal guardian lives at the pupil's address: the first one when the pupil
    // has no address; the second only when the first does not live there.
    bool EstResponsableDuDomicileDeEleve(uint32_t AResponsable, uint32_t AEleve) const;
    bool EstDestinataireInfosEleve(uint32_t AResponsable, uint32_t AEleve) const;
    bool EstDestinataireInfosRencontre(uint32_t AResponsable, uint32_t AEleve) const;
    bool AAccesEspaceParents(uint32_t AResponsable, uint32_t AEleve) const;
    // The guardians whose link with the pupil opens the parents' space; ascending.
    TCardinalDynArray ResponsablesAvecAccesEspaceParents(uint32_t AEleve) const;
    // Of them, the first and second legal guardians; ascending.
    TCardinalDynArray ResponsablesLegauxAvecAccesEspaceParents(uint32_t AEleve) const;
    // Ascending.
    TCardinalDynArray ElevesDontResponsableRecoitInfos(uint32_t AResponsable) const;
    // The guardian's pupils that had not left the school before ADate.
    TCardinalDynArray ElevesDeResponsableALaDate(uint32_t AResponsable, TDateTime ADate,
                                                 bool AAvecAccesEspaceParents) const;
    bool AucunResponsableJoignableParSMS(uint32_t AEleve) const;
    // The guardians allowing SMS and receiving the general information; ascending.
    TCardinalDynArray ResponsablesSMSInfosGenerales(uint32_t AEleve) const;
    // Those of them with a mobile number, one guardian per number: the smaller keeps it.
    TCardinalDynArray ResponsablesDestinatairesSMS(uint32_t AEleve) const;

private:
    const TypeRelationEleveResponsable *Relation(uint32_t AEleve, uint32_t AResponsable) const {
        return Get(NumeroRelation(AEleve, AResponsable));
    }
    TCardinalDynArray Responsables(const TCardinalDynArray &ARelations) const;
    // The guardian's address is the pupil's, on the six fields compared exactly.
    bool HabiteChezEleve(uint32_t AResponsable, const TypeCoordonnees &AEleve) const;
};
