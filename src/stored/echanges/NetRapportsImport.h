#pragma once

#include "stored/socle/NetViVur.h"

#include "school/echanges/FormatImportExport.h"
#include "school/echanges/RapportDImport.h"

#include <QString>

#include <cstdint>

// The saved import and export formats and the import reports, in the stored forms every
// product of the line shares (they keep no school base and reach the external files through
// the in-memory base).

// "FORMATIMPORTEXPORT": the creator and the products are written 0 and empty, never read.
struct TypeNetFormatImportExport {
    uint32_t Ident;
    QString Libelle;
    bool FormatDImport;
    TypeParametreImportExport GenreParametre;
    TDateTime Date;
    bool ModeAuto;
    uint32_t IdentFichierExterne;
    uint32_t Createur;
    TypeProduitsMessage ProduitsUtilisateurs;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetFormatImportExport, TAV_CHAMP(Ident), TAV_CHAMP(Libelle),
                             TAV_CHAMP(FormatDImport), TAV_CHAMP(GenreParametre), TAV_CHAMP(Date),
                             TAV_CHAMP(ModeAuto), TAV_CHAMP(IdentFichierExterne),
                             TAV_CHAMP(Createur), TAV_CHAMP(ProduitsUtilisateurs))

// "RAPPORTDIMPORT".
struct TypeNetRapportDImport {
    uint32_t Ident;
    int32_t GenreImportExport;
    bool ModeAuto;
    QString Libelle;
    TypeGenreRapportImportExport GenreRapport;
    TDateTime Date;
    uint32_t Createur;
    uint32_t IdentFichierExterne;
    int32_t NombreLignes;
    int32_t NombreLignesEnErreur;
    QString DescriptionErreur;
    TypeProduitsMessage ProduitsUtilisateurs;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRapportDImport, TAV_CHAMP(Ident), TAV_CHAMP(GenreImportExport),
                             TAV_CHAMP(ModeAuto), TAV_CHAMP(Libelle), TAV_CHAMP(GenreRapport),
                             TAV_CHAMP(Date), TAV_CHAMP(Createur), TAV_CHAMP(IdentFichierExterne),
                             TAV_CHAMP(NombreLignes), TAV_CHAMP(NombreLignesEnErreur),
                             TAV_CHAMP(DescriptionErreur), TAV_CHAMP(ProduitsUtilisateurs))

// The older reports: a label, a date, a creator and a required file.
struct TypeNetRapportDImportQaAvant14_0_0 {
    uint32_t Ident;
    QString Libelle;
    TDateTime Date;
    uint32_t Createur;
    uint32_t IdentFichierExterne;
    TypeProduitsMessage ProduitsUtilisateurs;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRapportDImportQaAvant14_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Date), TAV_CHAMP(Createur),
                             TAV_CHAMP(IdentFichierExterne), TAV_CHAMP(ProduitsUtilisateurs))

// The external file is required when read, optional when written.
class TNetFormatImportExport
    : public TNetXiTransType<TypeFormatImportExport, TypeNetFormatImportExport> {
    TAV_CLASSE(TNetFormatImportExport, TNetXiTrans)
public:
    explicit TNetFormatImportExport(const TParametresNetXi &AParametres);

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetFormatImportExport &ANet,
                            TypeFormatImportExport &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeFormatImportExport &AArticle,
                          TypeNetFormatImportExport &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;

private:
    TXiClientServeur_ *FFichiers;
};

// The external file is optional both ways.
class TNetRapportDImport : public TNetXiTransType<TypeRapportDImport, TypeNetRapportDImport> {
    TAV_CLASSE(TNetRapportDImport, TNetXiTrans)
public:
    explicit TNetRapportDImport(const TParametresNetXi &AParametres);

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetRapportDImport &ANet,
                            TypeRapportDImport &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeRapportDImport &AArticle,
                          TypeNetRapportDImport &ANet, uint8_t AFlag, uint32_t ANumero) override;

private:
    TXiClientServeur_ *FFichiers;
};

// Read only: what the layout lacks is a detailed import report of no lines.
class TNetRapportDImportQaAvant14_0_0
    : public TNetXiTransType<TypeRapportDImport, TypeNetRapportDImportQaAvant14_0_0> {
    TAV_CLASSE(TNetRapportDImportQaAvant14_0_0, TNetXiTrans)
public:
    explicit TNetRapportDImportQaAvant14_0_0(const TParametresNetXi &AParametres);

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetRapportDImportQaAvant14_0_0 &ANet,
                            TypeRapportDImport &AArticle, uint8_t AFlag) override;

private:
    TXiClientServeur_ *FFichiers;
};

// Stored from 27 in Dizudo, timetable and Dorvane bases, from 14 in a QA base, always in the
// others.
struct TInstanciateurFormatImportExport {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};

// Stored from 20 in Dizudo, timetable and Dorvane bases (the older layout below 27), from 10
// in a QA base (the older layout below 14), always in the others.
struct TInstanciateurRapportDImport {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
