#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "core/objets/Guid.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/Coefficient.h"
#include "school/etablissement/FichierExterne.h"
#include "school/notation/Evaluation.h"
#include "school/notation/ExecutionDevoirKiosque.h"
#include "school/types/Note.h"

#include <QString>
#include <cstdint>

class TParametresNotation;

// An assessment (a test or marked homework) set in a teaching service.
struct TypeDevoir {
    uint32_t Ident;
    TGUID IdentifiantGUID;  // unique
    uint32_t NumeroService; // required
    TDateTime DateDevoir;
    TypeCoefficient Coefficient;
    QString NatureDevoir;
    TypeNote Moyenne;
    TypeNote EcartSup;
    TypeNote EcartInf;
    bool Verrouille;
    bool Facultatif;
    bool Bonus;
    bool EstExtraitListe;
    bool EstExtraitPeriode;
    QString Commentaire;
    TypeNote Bareme; // the mark that counts as full marks
    bool RamenerSur20;
    bool ModificationClient;
    TDateTime DateCreation; // unique within the service, see RendreDateCreationUnique
    TDateTime DatePublication;
    TDateTime DateOrigine;
    uint32_t NumeroFichierExterneCorrige; // the corrected copy; 0 when none
    QString LibelleCorrige;
    uint32_t NumeroExecutionDevoirKiosque; // 0 when none
    uint32_t NumeroEvaluation;             // the linked competence evaluation; 0 when none
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeDevoir, TAV_CHAMP(Ident), TAV_CHAMP(IdentifiantGUID),
                             TAV_CHAMP(NumeroService), TAV_CHAMP(DateDevoir),
                             TAV_CHAMP(Coefficient), TAV_CHAMP(NatureDevoir), TAV_CHAMP(Moyenne),
                             TAV_CHAMP(EcartSup), TAV_CHAMP(EcartInf), TAV_CHAMP(Verrouille),
                             TAV_CHAMP(Facultatif), TAV_CHAMP(Bonus), TAV_CHAMP(EstExtraitListe),
                             TAV_CHAMP(EstExtraitPeriode), TAV_CHAMP(Commentaire),
                             TAV_CHAMP(Bareme), TAV_CHAMP(RamenerSur20),
                             TAV_CHAMP(ModificationClient), TAV_CHAMP(DateCreation),
                             TAV_CHAMP(DatePublication), TAV_CHAMP(DateOrigine),
                             TAV_CHAMP(NumeroFichierExterneCorrige), TAV_CHAMP(LibelleCorrige),
                             TAV_CHAMP(NumeroExecutionDevoirKiosque), TAV_CHAMP(NumeroEvaluation))

class TXrEverer_Base : public TXiClientServeur<TypeDevoir> {
    TAV_CLASSE_XI(TXrEverer_Base, TXiClientServeur_)
public:
    // The evaluations are only referenced, never read.
    TXrEverer_Base(const TPtr<TParametresNotation> &ANotation, TXiEvaluation &AEvaluations,
                   TXiExecutionDevoirKiosque &AExecutions, TXiFichierExterne &AFichiers,
                   TXiService &AServices);

    void DeclarerReferencements() override;

protected:
    TPtr<TParametresNotation> FNotation;
    TXiEvaluation &FEvaluations;
    TXiExecutionDevoirKiosque &FExecutions;
    TXiFichierExterne &FFichiers;
    TXiService &FServices;
    TIndexComparaison<TypeDevoir> *FIndexServiceDate;
    TIndexComparaison<TypeDevoir> *FIndexDate;
    TIndexComparaison<TypeDevoir> *FIndexExtraits;
    TIndexComparaison<TypeDevoir> *FIndexCreationService;
    TIndexComparaison<TypeDevoir> *FIndexGUID; // unique
    TIndexComparaison<TypeDevoir> *FIndexEvaluation;
    TIndexComparaison<TypeDevoir> *FIndexExecution;
    TIndexComparaison<TypeDevoir> *FIndexCorrige;
};

class TXrEverer : public TXrEverer_Base {
    TAV_CLASSE_XI(TXrEverer, TXrEverer_Base)
public:
    using TXrEverer_Base::TXrEverer_Base;

    // A fresh GUID, and the scale set in the notation block at the call.
    void ValeursParDefautDe(TypeDevoir &ARecord) const override;
    // The same with a null GUID: every stored layout of the tests gives it.
    void ValeursParDefautLectureDe(TypeDevoir &ARecord) const override;

    // Every assessment by date, for walks in date order.
    const TIndexComparaison<TypeDevoir> &IndexDate() const { return *FIndexDate; }
    // In index order: by date for a service.
    TCardinalDynArray DevoirsDeService(uint32_t AService) const;
    TCardinalDynArray DevoirsDEvaluation(uint32_t AEvaluation) const;
    TCardinalDynArray DevoirsDeFichierExterneCorrige(uint32_t AFichier) const;
    uint32_t DevoirDeDateCreationEtService(TDateTime ADateCreation, uint32_t AService) const;

    // The neutral values for a missing assessment: date 0.0, coefficient and scale 1.0.
    TDateTime GetDateDevoir(uint32_t ANumero) const;
    TypeCoefficient GetCoefficient(uint32_t ANumero) const;
    TypeNote GetBareme(uint32_t ANumero) const;
    bool EstVerrouille(uint32_t ANumero) const;
    uint32_t GetNumeroService(uint32_t ANumero) const;
    uint32_t GetNumeroExecutionDevoirKiosque(uint32_t ANumero) const;
    uint32_t GetNumeroFichierExterneCorrige(uint32_t ANumero) const;

    int32_t NombreDevoirsDeService(uint32_t AService) const;
    // A subject service answers for its sub-services too.
    bool ServiceADesDevoirs(uint32_t AService) const;
    // Date 0.0 means no date and is always published.
    bool EstPublieALaDate(uint32_t ANumero, TDateTime ADate) const;
    // The same operations under the names their later readers use.
    TCardinalDynArray DevoirsDuService(uint32_t AService) const {
        return DevoirsDeService(AService);
    }
    bool EstDevoirPublieADate(uint32_t ANumero, TDateTime ADate) const {
        return EstPublieALaDate(ANumero, ADate);
    }
    bool ExisteDevoirAvecCorrige() const;
    int32_t NombreDevoirsAvecCorrige() const;
    // Replaces ADevoir's creation stamp by the current time, one millisecond apart, while
    // another assessment of its service holds it, so that (stamp, service) names one row.
    void RendreDateCreationUnique(TypeDevoir &ADevoir, uint32_t ANumero) const;

private:
    int32_t NombreDevoirsSansCorrige() const;
};
