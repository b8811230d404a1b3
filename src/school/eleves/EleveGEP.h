/*
 * Describes a pupil of the national files and the table that holds them. The record nests birth
 * details and the details of two school years, and points to other tables through row numbers. The
 * base class keeps references to those tables and one or more indexes for each, as well as indexes
 * on the pupil's identity. The concrete class adds the default values, the handling of name
 * conflicts and the lookups, and takes over the base constructor unchanged.
 */
#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/Times.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/eleves/CoordonneesMemoire.h"
#include "school/eleves/InfosEleve.h"
#include "school/eleves/MEFGEP.h"
#include "school/eleves/MotifDeSortie.h"
#include "school/eleves/Provenance.h"
#include "school/eleves/RegimeEleve.h"
#include "school/eleves/StatutEleve.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/lieux/Pays.h"
#include "school/lieux/Ville.h"

#include <QString>
#include <cstdint>

// A pupil as the national administration's files describe it.
struct TypeEleveGEP {
    uint32_t Ident;
    // First part of the unique key; ResoudreConflitCle may alter it, so it can differ from the
    // surname supplied.
    QString Nom;
    QString NomDeNaissance;
    QString Prenom;
    QString Prenom2;
    QString Prenom3;
    // Indexed but not unique, like NumeroNational and IdentSconet: none of them can be relied on
    // to designate a single row.
    QString NumeroDansEtablissement;
    QString NumeroNational;
    // Its Date completes the unique key, and its birth country, nationality and birth town are
    // links to other tables.
    TypeInfoNaissance InfoNaissance;
    // Carries the links to the training level, the regime and the status of the current year.
    TypeInfoAnneeEnCoursGEP InfoAnneeEnCours;
    // Carries the previous year's establishment and training level, each with its own index.
    TypeInfoAnneePrecedenteGEP InfoAnneePrecedente;
    uint32_t NumeroDivision; // national classes
    // Row of the separate table of contact details; several pupils may point to the same one,
    // since the index on it is not unique.
    uint32_t NumeroCoordonneesMemoire;
    uint32_t NumeroProvenance;
    uint32_t NumeroMotifDeSortie;
    // No lookup here reads it: EstSorti decides on the exit date alone.
    TDateTime DateEntreeEtablissement;
    TDateTime DateSortieEtablissement; // 0: has not left
    bool ATraiter;
    bool AdhesionTransport;
    uint32_t IdPrv;
    uint32_t IdentSconet;
    QString NumeroBEA;
    QString NumeroRNIE;
    uint32_t NumeroEtablissementBase; // never 0
    TDateTime DateModifSconet;
};
// Lists the 25 fields in declaration order. The three plain dates go through TAV_CHAMP_DATE rather
// than TAV_CHAMP, and a new date field should follow them. Nested structs are listed as one field,
// and the indexes reach inside them by dotted paths such as InfoNaissance.Date.
TAV_INFO_TYPE_ENREGISTREMENT(TypeEleveGEP, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(NomDeNaissance), TAV_CHAMP(Prenom), TAV_CHAMP(Prenom2),
                             TAV_CHAMP(Prenom3), TAV_CHAMP(NumeroDansEtablissement),
                             TAV_CHAMP(NumeroNational), TAV_CHAMP(InfoNaissance),
                             TAV_CHAMP(InfoAnneeEnCours), TAV_CHAMP(InfoAnneePrecedente),
                             TAV_CHAMP(NumeroDivision), TAV_CHAMP(NumeroCoordonneesMemoire),
                             TAV_CHAMP(NumeroProvenance), TAV_CHAMP(NumeroMotifDeSortie),
                             TAV_CHAMP_DATE(DateEntreeEtablissement),
                             TAV_CHAMP_DATE(DateSortieEtablissement), TAV_CHAMP(ATraiter),
                             TAV_CHAMP(AdhesionTransport), TAV_CHAMP(IdPrv), TAV_CHAMP(IdentSconet),
                             TAV_CHAMP(NumeroBEA), TAV_CHAMP(NumeroRNIE),
                             TAV_CHAMP(NumeroEtablissementBase), TAV_CHAMP_DATE(DateModifSconet))

class TXiEleveGEP_Base : public TXiClientServeur<TypeEleveGEP> {
    TAV_CLASSE_XI(TXiEleveGEP_Base, TXiClientServeur_)
public:
    // The eleven tables must exist before this one, since they are bound here and cannot be
    // changed later.
    TXiEleveGEP_Base(TXiCoordonneesMemoire &ACoordonneesMemoire, TXiDivisionGEP &ADivisions,
                     TXiEtablissement &AEtablissements, TXiEtablissementBase &AEtablissementsBase,
                     TXiMEFGEP &AMEFGEP, TXiMotifDeSortie &AMotifsDeSortie, TXiPays &APays,
                     TXiProvenance &AProvenances, TXiRegimeEleve &ARegimes,
                     TXiStatutEleve &AStatuts, TXiVille &AVilles);

    // Extends the base class's declarations with the thirteen link columns of the record.
    void DeclarerReferencements() override;

protected:
    TXiCoordonneesMemoire &FCoordonneesMemoire;
    TXiDivisionGEP &FDivisions;
    // Target of the previous year's establishment, whereas FEtablissementsBase is the target of
    // NumeroEtablissementBase.
    TXiEtablissement &FEtablissements;
    TXiEtablissementBase &FEtablissementsBase;
    // Serves both the current and the previous year's link.
    TXiMEFGEP &FMEFGEP;
    TXiMotifDeSortie &FMotifsDeSortie;
    // Serves both the birth country and the nationality.
    TXiPays &FPays;
    TXiProvenance &FProvenances;
    TXiRegimeEleve &FRegimes;
    TXiStatutEleve &FStatuts;
    TXiVille &FVilles;

    // The only unique index of this class. ResoudreConflitCle recognises it by its address, and
    // its surname-first order drives the search for homonyms.
    TIndexComparaison<TypeEleveGEP> *FIndexNomPrenomDate;
    // This index, FIndexNumeroNational and FIndexIdentSconet are on the pupil's own numbers and
    // are not proposed for references.
    TIndexComparaison<TypeEleveGEP> *FIndexNumeroDansEtablissement;
    TIndexComparaison<TypeEleveGEP> *FIndexNumeroNational;
    // From here on, the indexes other than FIndexIdentSconet each back one link column and one
    // ElevesGEPDe lookup.
    TIndexComparaison<TypeEleveGEP> *FIndexEtablissementBase;
    TIndexComparaison<TypeEleveGEP> *FIndexIdentSconet;
    TIndexComparaison<TypeEleveGEP> *FIndexCoordonneesMemoire;
    TIndexComparaison<TypeEleveGEP> *FIndexDivision;
    TIndexComparaison<TypeEleveGEP> *FIndexEtablissementPrecedent;
    TIndexComparaison<TypeEleveGEP> *FIndexMEFGEPEnCours;
    TIndexComparaison<TypeEleveGEP> *FIndexMEFGEPPrecedent;
    TIndexComparaison<TypeEleveGEP> *FIndexMotifDeSortie;
    TIndexComparaison<TypeEleveGEP> *FIndexPaysNaissance;
    TIndexComparaison<TypeEleveGEP> *FIndexPaysNationalite;
    TIndexComparaison<TypeEleveGEP> *FIndexProvenance;
    TIndexComparaison<TypeEleveGEP> *FIndexRegime;
    TIndexComparaison<TypeEleveGEP> *FIndexStatut;
    TIndexComparaison<TypeEleveGEP> *FIndexVilleNaissance;
};

class TXiEleveGEP : public TXiEleveGEP_Base {
    TAV_CLASSE_XI(TXiEleveGEP, TXiEleveGEP_Base)
public:
    using TXiEleveGEP_Base::TXiEleveGEP_Base;

    // A new row belongs to the main establishment base.
    void ValeursParDefautDe(TypeEleveGEP &ARecord) const override;
    // A stored row refused by the name-and-birth key gets a surname made unique, so that
    // both homonyms are kept; any other refusal stands.
    bool ResoudreConflitCle(void *ARecord, TAccrocheXi *AIndexRefusant) override;

    // All three values must match the key of the row, birth date included.
    uint32_t NumeroParNomPrenomDate(const QString &ANom, const QString &APrenom,
                                    TDateTime ADateNaissance) const;
    // Another row of the same surname and first name (case and accents ignored) born on
    // another date.
    bool AUnHomonymeNeAUneAutreDate(uint32_t AEleve) const;
    // Empty for a missing row, as for the national number.
    QString GetNumeroBEA(uint32_t AEleve) const;
    // Empty for a missing row.
    QString GetNumeroNational(uint32_t AEleve) const;
    // ADate 0: today. Strictly after the exit date.
    bool EstSorti(uint32_t AEleve, TDateTime ADate) const;

    // In index order.
    TCardinalDynArray ElevesGEPDeCoordonneesMemoire(uint32_t ANumero) const;
    // Passing 0 asks for the rows whose link is 0, here the pupils without a national class. The
    // same holds for the other lookups of this group.
    TCardinalDynArray ElevesGEPDeDivision(uint32_t ANumero) const;
    TCardinalDynArray ElevesGEPDeEtablissementPrecedent(uint32_t ANumero) const;
    TCardinalDynArray ElevesGEPDeEtablissementBase(uint32_t ANumero) const;
    // Looks at the current year's level only; a pupil who had this level last year is found by
    // ElevesGEPDeMEFGEPPrecedent.
    TCardinalDynArray ElevesGEPDeMEFGEPEnCours(uint32_t ANumero) const;
    TCardinalDynArray ElevesGEPDeMEFGEPPrecedent(uint32_t ANumero) const;
    TCardinalDynArray ElevesGEPDeMotifDeSortie(uint32_t ANumero) const;
    // Birth country and nationality are searched apart, so a pupil may be in one result and not in
    // the other.
    TCardinalDynArray ElevesGEPDePaysNaissance(uint32_t ANumero) const;
    TCardinalDynArray ElevesGEPDePaysNationalite(uint32_t ANumero) const;
    TCardinalDynArray ElevesGEPDeProvenance(uint32_t ANumero) const;
    TCardinalDynArray ElevesGEPDeRegime(uint32_t ANumero) const;
    TCardinalDynArray ElevesGEPDeStatut(uint32_t ANumero) const;
    TCardinalDynArray ElevesGEPDeVilleNaissance(uint32_t ANumero) const;
};
