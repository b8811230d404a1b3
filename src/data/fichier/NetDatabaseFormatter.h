#pragma once

#include "data/fichier/NetFormatter.h"

#include "core/conteneurs/Version.h"
#include "core/systeme/ProduitOrlek.h"

#include <QString>

#include <cstdint>

class TConstructeurSquelette;

// The 48-byte block after the version: the tables written, the base's flag word, its
// identifier (a short text of at most 38 characters) and one padding byte.
struct TBlocEtenduNetBase {
    uint32_t NombreTables = 0;
    uint32_t Drapeaux = 0;
    QString Identifiant;
};

// What every base formatter reads and writes: the header (1.4 written; 1.0 to 1.3 read), the
// "PARAM" section framing the parameter blocks, the "DATA" elements of the tables, the "CMD"
// elements of the commands. Sizes are 32-bit counts of the bytes that follow them.
class TNetDatabaseFormatter : public TNetFormatter {
    TAV_CLASSE_NET_FORMATTER(TNetDatabaseFormatter, TNetFormatter)
public:
    static constexpr bool ReconnaitParNumero = true;
    static bool AvecBlocEtendu() { return true; }

    // The header's fields, as read or as about to be written.
    uint16_t NumeroFormat() const { return FNumeroFormat; }
    int8_t Majeur() const { return FMajeur; }
    int8_t Mineur() const { return FMineur; }
    TypeProduitOrlek Produit() const { return FProduit; }
    const TypeVersion &Version() const { return FVersion; }
    TypeGenreApplicationOrlek Genre() const { return FGenre; }
    TypePaysDistribution Pays() const { return FPays; }
    const TBlocEtenduNetBase &BlocEtendu() const { return FBloc; }
    uint32_t TablesLues() const { return FTablesLues; }
    // Of the last "DATA" element read: the stored part of its name (also one not to be read),
    // nil when the name is unknown, and the stored-form class name it was written by.
    TCustomNetDonnee *DerniereDonnee() const { return FDerniereDonnee; }
    const QString &DerniereClasse() const { return FDerniereClasse; }

    // The header from the position (steps 1 to 4 of the reading, no base touched), with its
    // checks; then, with a builder, "PARAM" and its size, its blocks skipped.
    void LireEnteteFichier(TConstructeurSquelette *AConstructeur);

    TPtr<IErreur> LireEntete() override;
    bool ExisteNetDonneeSuivante() override;
    TPtr<IErreur> LireNetDonnee(TCustomNetDonnee *&ATable) override;
    bool ExisteCommandeSuivante() override;
    // A command that does not read whole raises EExceptionLectureStream "LireCommande %s :
    // Erreur chargement" (the file name); FinElementCommande then tells where it would end.
    TPtr<IErreur> LireCommande(TPtr<IInterface> &ACommande) override;
    int64_t FinElementCommande() const { return FFinCommande; }
    TPtr<IErreur> EcrireCommande(IInterface *ACommande) override;
    // A command with an alias is written as its alias; an alias read is resolved.
    void WriteObject(IInterface *AObjet, TClass AFormat) override;
    TPtr<IInterface> ReadObject(TClass AFormat) override;
    TPtr<IErreur> EcrireEntete() override;
    TPtr<IErreur> EcrireNetDonnee(TCustomNetDonnee *ATable) override;
    int32_t LireVersionFichier(TypeVersion &AVersion, TypeProduitOrlek &AProduit) override;

    // A 32-bit size reserved at the position, filled in with the bytes written after it. A
    // size that does not fit in 32 bits raises EExceptionEcritureFichier.
    int64_t ReserverTaille();
    void RenseignerTaille(int64_t APosition);
    // A short text: one length byte, then ALongueur bytes in Windows-1252.
    void EcrireChaineCourte(const QString &ATexte, int32_t ALongueur);
    QString LireChaineCourte(int32_t ALongueur);
    void EcrireBlocEtendu(const TBlocEtenduNetBase &ABloc);
    TBlocEtenduNetBase LireBlocEtendu();

    // "Erreur lecture Entete version non raisonnable" unless exactly four numbers, the first
    // three below 2100, 10 and 40.
    static void VerifierVersion(const TypeVersion &AVersion);
    // The product of a product signature, case ignored.
    static TypeProduitOrlek ProduitDeNom(const QString &ANom);

protected:
    // The S bytes of the element whose size was just read must be there, else ATexte.
    uint32_t LireTailleElement(const QString &ATexte);
    // A 4-byte ordinal checked against its type's last value (ERangeError).
    uint8_t LireEnumeration(uint8_t AMaximum);

    uint16_t FNumeroFormat = 0;
    int8_t FMajeur = 0;
    int8_t FMineur = 0;
    TypeProduitOrlek FProduit = PKV_NONASSIGNE;
    TypeVersion FVersion;
    TypeGenreApplicationOrlek FGenre = GAI_Indefini;
    TypePaysDistribution FPays = FRANCE;
    TBlocEtenduNetBase FBloc;
    uint32_t FTablesLues = 0;

private:
    // The version four signed numbers after a product signature.
    void LireSignature();
    TypeVersion LireTableauVersion();
    int64_t FFinCommande = 0;
    TCustomNetDonnee *FDerniereDonnee = nullptr;
    QString FDerniereClasse;
};
