#pragma once

#include "core/systeme/InformationApplication.h"
#include "data/fichier/FichierNetBase.h"
#include "data/fichier/ListeNetFormatterClass.h"
#include "data/fichier/NetBaseTrans.h"
#include "data/fichier/NetDatabaseFormatter.h"

#include <QString>

#include <cstdint>

class TNetParametresBase;
struct TypeGroupeUtilisateurs;

// What adapts the rows of an older file while the users base reads it: every
// administration group, every other group of a file older than the current format, then
// the whole base once read. AVersionFichier is the version of the file being read.
struct IInterventionsBaseUtilisateurs : IInterface {
    TAV_GUID("{B3E85F17-6C2A-4D90-A1F4-2E7D9C0B5A68}")
    virtual void ReinitialiserDroitsAdministration(const TypeVersion &AVersionFichier,
                                                   TypeGroupeUtilisateurs &AGroupe) = 0;
    virtual void ConvertirDroitsGroupe(const TypeVersion &AVersionFichier,
                                       TypeGroupeUtilisateurs &AGroupe) = 0;
    virtual void ApresLecture(const TypeVersion &AVersionFichier) = 0;

protected:
    ~IInterventionsBaseUtilisateurs() = default;
};

// The ".profils" file of the users base: the base-file container with its own kind code, the
// running product in its header, format version 5.0.2.n and the password rules in "PARAM".
// The file holds every user's enciphered password: it is created owner-only (0600), keeps
// those bits through the atomic save, and a file found open to others is made owner-only
// when opened.

// The users base's formatter: kind code 341; a file of another product is refused.
class TNetFormatterBaseUtilisateurs : public TNetDatabaseFormatter {
    TAV_CLASSE_NET_FORMATTER(TNetFormatterBaseUtilisateurs, TNetDatabaseFormatter)
public:
    static uint16_t GetNumeroFormat() { return 341; }
    // The kind of base its header peek reports (PKV_BASEUTILISATEUR).
    static TypeProduitOrlek GetProduit() { return TypeProduitOrlek(5); }
    TPtr<IErreur> LireEntete() override;
};

// Writes and reads with TNetFormatterBaseUtilisateurs only.
class TListeNetFormatterClassBaseUtilisateurs : public TListeNetFormatterClass {
    TAV_CLASSE(TListeNetFormatterClassBaseUtilisateurs, TListeNetFormatterClass)
public:
    TListeNetFormatterClassBaseUtilisateurs();
};

// The stored form of the users base: its tables in the file's order, the password block
// under the tag "PSM", the product it writes and the products it accepts.
class TNetBaseUTI : public TNetBaseTrans {
    TAV_CLASSE(TNetBaseUTI, TNetBaseTrans)
public:
    TNetBaseUTI();
    void Destroy() override;

    void CreerNetXis() override;
    TypeVersion VersionBaseCourante() const override;

    // The product written into the header, the products accepted besides it (bit n for the
    // product n below 16) and the last number n of the format version 5.0.2.n.
    void SetInfosProduit(TypeProduitOrlek AProduit, uint16_t AProduitsAcceptes,
                         uint32_t ADernierNumeroVersion);
    TypeProduitOrlek ProduitBase() const { return FProduitBase; }
    uint16_t ProduitsAcceptes() const { return FProduitsAcceptes; }
    // The running application, whose product the header carries: the version written is
    // the format's.
    void SetInformationApplicationUTI(const TPtr<IInformationApplication> &AInformation);
    // Accepted: the base's own product, or a product below 16 whose bit is set.
    bool ProduitAccepte(TypeProduitOrlek AProduit) const;
    TNetParametresBase *ParametresSaisieMotsDePasse() const { return FParametresSaisie.get(); }
    const TPtr<IInterventionsBaseUtilisateurs> &Interventions() const { return FInterventions; }
    void SetInterventions(const TPtr<IInterventionsBaseUtilisateurs> &AInterventions) {
        FInterventions = AInterventions;
    }
    // The base owns AFichier from here, with its stored parts; it closes it when it goes.
    void PrendreFichier(const TPtr<IFichierNetBase> &AFichier);

private:
    TPtr<IInterventionsBaseUtilisateurs> FInterventions;
    TPtr<IFichierNetBase> FFichier;
    TypeProduitOrlek FProduitBase = PKV_TAV;
    uint16_t FProduitsAcceptes = 0;
    uint32_t FDernierNumeroVersion = 0;
    TPtr<TNetParametresBase> FParametresSaisie;
};

// The file object of the users base.
class TNetFichierParametresUtilisateurs : public TFichierNetBase {
    TAV_CLASSE(TNetFichierParametresUtilisateurs, TFichierNetBase)
public:
    explicit TNetFichierParametresUtilisateurs(TNetBaseUTI *ABase,
                                               TClasseFormateurFichier AClasse = nullptr);

    void Creer(TPtr<IErreur> &AResultat, uint8_t AMode) override;
    void Ouvrir(TPtr<IErreur> &AResultat, uint8_t AMode, bool AReessayer) override;
    // A reading that fails leaves the users base empty, its rules at their first values:
    // never half a file's rows.
    void Lire(TPtr<IErreur> &AResultat, IProgressionTraitement *ALibelle,
              IProgressionTraitement *AProgression) override;
    void LireDepuisFlux(TPtr<IErreur> &AResultat, TStream *AFlux,
                        IProgressionTraitement *AProgression) override;
    // The password block, from files newer than 4.0.1 only.
    void LireParametres(TPtr<IErreur> &AResultat, IFormatter *AFormateur) override;
    void EcrireParametres(TPtr<IErreur> &AResultat, IFormatter *AFormateur) override;

private:
    template <class F> void LireEntier(F ALire);
    // The interventions' step once the whole file is read.
    void ApresLecture() const;

    TNetBaseUTI *FBaseUTI;
};

// Makes the file owner-only when others may read or write it; true when it changed the
// bits. Nothing for a missing file.
bool RestreindreAuProprietaire(const QString &ANomFichier);
