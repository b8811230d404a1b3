/*
 * Defines the row that ties one work to one pupil and the table that looks these rows up. The base
 * class holds the indexes and the references to the pupil, file and work tables; the derived class
 * offers const searches by work, by pupil or by the pair. Most searches give row numbers, which
 * the getters then take.
 */
#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/ListeCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/cahierdetextes/TravailAFaire.h"
#include "school/classes/Eleve.h"
#include "school/etablissement/FichierExterne.h"
#include "school/suivi/LienExterne.h"

#include <QString>
#include <cstdint>

// A work given to one pupil, with the pupil's progress and the copy handed in.
struct TypeRelationTravailAFaireEleve {
    uint32_t Ident;
    uint32_t NumeroEleve;         // required
    uint32_t NumeroTravailAFaire; // required
    TDateTime DateRealisation;
    TypeLienExterne LienExterne; // the copy handed in
    // Does not by itself mean there is a copy to open: LienExterne must also name something, which
    // CopieRendueDisponible checks.
    bool EstRendu;
    bool Verrouille;
    // Separate from EstRendu; CopieRendueDisponible does not look at it.
    bool EstFaitSelonLEleve;
};
// The index and reference declarations use these names as strings, in dotted form for the field
// inside LienExterne, so a rename must reach both places.
TAV_INFO_TYPE_ENREGISTREMENT(TypeRelationTravailAFaireEleve, TAV_CHAMP(Ident),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(NumeroTravailAFaire),
                             TAV_CHAMP_DATE(DateRealisation), TAV_CHAMP(LienExterne),
                             TAV_CHAMP(EstRendu), TAV_CHAMP(Verrouille),
                             TAV_CHAMP(EstFaitSelonLEleve))

class TXiRelationTravailAFaireEleve_Base : public TXiClientServeur<TypeRelationTravailAFaireEleve> {
    TAV_CLASSE_XI(TXiRelationTravailAFaireEleve_Base, TXiClientServeur_)
public:
    TXiRelationTravailAFaireEleve_Base(TXiEleve &AEleves, TXiFichierExterne &AFichiers,
                                       TXiTravailAFaire &ATravaux);
    void DeclarerReferencements() override;

protected:
    // The three tables are kept by reference and must outlive this one.
    TXiEleve &FEleves;
    TXiFichierExterne &FFichiers;
    TXiTravailAFaire &FTravaux;
    using TIndex = TIndexComparaison<TypeRelationTravailAFaireEleve>;
    TIndex *FIndexTravailEleve; // unique
    // Pupil then work, the reverse of FIndexTravailEleve.
    TIndex *FIndexEleveTravail;
    TIndex *FIndexDateRealisation;
    TIndex *FIndexFichier;
};

class TXiRelationTravailAFaireEleve : public TXiRelationTravailAFaireEleve_Base {
    TAV_CLASSE_XI(TXiRelationTravailAFaireEleve, TXiRelationTravailAFaireEleve_Base)
public:
    using TXiRelationTravailAFaireEleve_Base::TXiRelationTravailAFaireEleve_Base;

    uint32_t NumeroDeRelation(uint32_t ATravail, uint32_t AEleve) const;
    // By work.
    TCardinalDynArray NumerosDeEleve(uint32_t AEleve) const;
    // By pupil.
    TCardinalDynArray NumerosDuTravail(uint32_t ATravail) const;
    // Pupil numbers, in the order of NumerosDuTravail.
    TypeListeCardinal ElevesDuTravail(uint32_t ATravail) const;
    // Row numbers whose EstRendu equals ARendu, so false lists what is still outstanding.
    TypeEnsembleCardinal NumerosDuTravailRendus(uint32_t ATravail, bool ARendu) const;
    // Handed in, as a stored file or a cloud link that names something.
    bool CopieRendueDisponible(uint32_t ARelation) const;
    bool GetEstRendu(uint32_t ARelation) const;
    bool GetVerrouille(uint32_t ARelation) const;
    // DJ_URL for a missing row.
    TypeNatureLienExterne GetNatureDocument(uint32_t ARelation) const;
    // Empty for a missing row.
    QString GetAdressePhysique(uint32_t ARelation) const;
    uint32_t GetNumeroFichierExterne(uint32_t ARelation) const;
};
