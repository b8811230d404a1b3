#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/types/TypesChiffres.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/etablissement/Entete.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/OrigineConstruction.h"
#include "school/etablissement/RangEtablissement.h"
#include "school/types/ParametresImportSiecle.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

class TParametresAnnee;

// An establishment the base serves, with what the exchanges with the national pupil
// database need for it. Exactly one row is the main one.
struct TypeEtablissementBase {
    uint32_t Ident;
    TypeRangEtablissement Rang;
    uint32_t NumeroEtablissement; // never 0
    bool Sensible;
    double DateFichiersSconet;
    QString NumeroRNESconet;
    int32_t AnneeScolaireSconet;
    QByteArray PfxSynchroSconet; // the certificate file's bytes
    TypeMotDePasseChiffre MotDePassePfxSynchroSconet;
    TypeMotDePasseChiffre MotDePasseSynchroSconet;
    QString ReferenceClient;
    TypeOrigineConstruction OrigineConstruction;
    QString CheminExportationDorvane;
    QString NumeroHebergement;
    uint32_t NumeroEnteteParDefaut; // never 0
    double DateImportSiecle;
    TypeParametresImportSiecle ParametresImportSiecle;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeEtablissementBase, TAV_CHAMP(Ident), TAV_CHAMP(Rang),
                             TAV_CHAMP(NumeroEtablissement), TAV_CHAMP(Sensible),
                             TAV_CHAMP_DATE(DateFichiersSconet), TAV_CHAMP(NumeroRNESconet),
                             TAV_CHAMP(AnneeScolaireSconet), TAV_CHAMP(PfxSynchroSconet),
                             TAV_CHAMP(MotDePassePfxSynchroSconet),
                             TAV_CHAMP(MotDePasseSynchroSconet), TAV_CHAMP(ReferenceClient),
                             TAV_CHAMP(OrigineConstruction), TAV_CHAMP(CheminExportationDorvane),
                             TAV_CHAMP(NumeroHebergement), TAV_CHAMP(NumeroEnteteParDefaut),
                             TAV_CHAMP_DATE(DateImportSiecle), TAV_CHAMP(ParametresImportSiecle))

class TXiEtablissementBase_Base : public TXiClientServeur<TypeEtablissementBase> {
    TAV_CLASSE_XI(TXiEtablissementBase_Base, TXiClientServeur_)
public:
    TXiEtablissementBase_Base(const TPtr<TParametresAnnee> &AAnnee, TXiEntete &AEntetes,
                              TXiEtablissement &AEtablissements);

    void DeclarerReferencements() override;
    // The main row is unique; any number of secondary rows.
    static TypeModeIndexation ModeIndexRang(const TypeEtablissementBase &ARecord);

protected:
    TPtr<TParametresAnnee> FAnnee;
    TXiEntete &FEntetes;
    TXiEtablissement &FEtablissements;
    TIndexComparaison<TypeEtablissementBase> *FIndexRang;
    TIndexComparaison<TypeEtablissementBase> *FIndexEntete;
    TIndexComparaison<TypeEtablissementBase> *FIndexEtablissement;
};

class TXiEtablissementBase : public TXiEtablissementBase_Base {
    TAV_CLASSE_XI(TXiEtablissementBase, TXiEtablissementBase_Base)
public:
    using TXiEtablissementBase_Base::TXiEtablissementBase_Base;

    // The main row may be changed, never deleted.
    bool EstSupprimable(uint32_t ANumero) const override;
    // A main row of a new base, with the headers' default header and the default import
    // selection from the year's first date.
    void ValeursParDefautDe(TypeEtablissementBase &ARecord) const override;

    // Every import item but the four "Vide" modifiers, the next year's pupil items, the
    // pupils' groups and the classes' training levels.
    static TypeDonneesImportSiecle SelectionImportSiecleParDefaut();

    // 0 for Et_Secondaire, which is not a key.
    uint32_t NumeroEtablissementBaseDeRang(TypeRangEtablissement ARang) const;
    uint32_t NumeroEtablissementBasePrincipal() const {
        return NumeroEtablissementBaseDeRang(Et_Principal);
    }
    // In index order.
    TCardinalDynArray EtablissementsBaseAvecEntete(uint32_t AEntete) const;
    TCardinalDynArray EtablissementsBaseAvecEtablissement(uint32_t AEtablissement) const;
    uint32_t GetNumeroEtablissement(uint32_t ANumero) const;
    TypeOrigineConstruction GetOrigineConstruction(uint32_t ANumero) const;
    // The default selection from the year's first date for a missing row.
    TypeParametresImportSiecle GetParametresImportSiecle(uint32_t ANumero) const;
    bool ExisteOrigineConstruction(TypeOrigineConstruction AOrigine) const;
    bool ExisteEtablissementSTSWEB() const { return ExisteOrigineConstruction(OC_STSWEB); }
    bool EstMultiEtablissement() const { return NombreArticles() > 1; }
    // The establishments the rows name, 0 left out.
    TypeEnsembleCardinal EnsembleNumerosEtablissements() const;
    // The rows whose establishment has no national number.
    TypeEnsembleCardinal EtablissementsBaseSansRNE() const;
    // SE_Public when the row or its establishment is missing.
    TypeStatutEtablissement GetStatutEtablissement(uint32_t ANumero) const;
    bool ExisteStatutEtablissement(TypeStatutEtablissement AStatut) const;

private:
    TypeParametresImportSiecle ParametresImportSiecleParDefaut() const;
};
