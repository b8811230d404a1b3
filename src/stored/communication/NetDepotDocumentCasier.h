#pragma once

#include "stored/socle/NetViVur.h"

#include "school/communication/DepotDocumentCasier.h"
#include "school/types/GenreIndividuAuteur.h"

#include <cstdint>

// The recipients' genres of the files below 27, which had no level.
enum TypeDestinataireDocsCasiersAvant27 : uint8_t {
    DDCAv27_Classe,
    DDCAv27_Groupe,
    DDCAv27_MaitreDeStage,
    DDCAv27_Personnel,
    DDCAv27_Professeur
};
TAV_INFO_TYPE_ENUMERATION(TypeDestinataireDocsCasiersAvant27, u"DDCAv27_Classe", u"DDCAv27_Groupe",
                          u"DDCAv27_MaitreDeStage", u"DDCAv27_Personnel", u"DDCAv27_Professeur")

// "DEPOTDOCUMENTCASIER": the document (required) and the recipient (required, in the table of
// its genre) by identifier.
struct TypeNetDepotDocumentCasier {
    uint32_t Ident;
    uint32_t IdentDocumentCasier;
    TypeDestinataireDocsCasiers GenreDestinataire;
    uint32_t IdentDestinataire;
    TypeStatutDocumentCasier StatutDocument;
    double Date;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDepotDocumentCasier, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentDocumentCasier), TAV_CHAMP(GenreDestinataire),
                             TAV_CHAMP(IdentDestinataire), TAV_CHAMP(StatutDocument),
                             TAV_CHAMP_DATE(Date))

// From 26 to below 27: the genres without the level.
struct TypeNetDepotDocumentCasierAvant27 {
    uint32_t Ident;
    uint32_t IdentDocumentCasier;
    TypeDestinataireDocsCasiersAvant27 GenreDestinataireAv27;
    uint32_t IdentDestinataire;
    TypeStatutDocumentCasier StatutDocument;
    double Date;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDepotDocumentCasierAvant27, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentDocumentCasier), TAV_CHAMP(GenreDestinataireAv27),
                             TAV_CHAMP(IdentDestinataire), TAV_CHAMP(StatutDocument),
                             TAV_CHAMP_DATE(Date))

// Below 26: the recipient's genre as an author's; no date (the document's is taken).
struct TypeNetDepotDocumentCasierAvant26 {
    uint32_t Ident;
    uint32_t IdentDocumentCasier;
    TypeGenreIndividuAuteur GenreDestinataire;
    uint32_t IdentDestinataire;
    TypeStatutDocumentCasier StatutDocument;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDepotDocumentCasierAvant26, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentDocumentCasier), TAV_CHAMP(GenreDestinataire),
                             TAV_CHAMP(IdentDestinataire), TAV_CHAMP(StatutDocument))

// The recipient's genre of each older layout.
TypeDestinataireDocsCasiers DestinataireDepuisAvant27(TypeDestinataireDocsCasiersAvant27 AGenre);
TypeDestinataireDocsCasiers DestinataireDepuisAvant26(TypeGenreIndividuAuteur AGenre);

class TNetDepotDocumentCasier
    : public TNetViVurType<TypeDepotDocumentCasier, TypeNetDepotDocumentCasier> {
    TAV_CLASSE(TNetDepotDocumentCasier, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDepotDocumentCasier &ANet,
                            TypeDepotDocumentCasier &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDepotDocumentCasier &AArticle,
                          TypeNetDepotDocumentCasier &ANet, uint8_t AFlag,
                          uint32_t ANumero) override;
};

class TNetDepotDocumentCasierAvant27
    : public TNetViVurTypeAncien<TypeDepotDocumentCasier, TypeNetDepotDocumentCasierAvant27> {
    TAV_CLASSE(TNetDepotDocumentCasierAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDepotDocumentCasierAvant27 &ANet,
                            TypeDepotDocumentCasier &AArticle, uint8_t AFlag) override;
};

class TNetDepotDocumentCasierAvant26
    : public TNetViVurTypeAncien<TypeDepotDocumentCasier, TypeNetDepotDocumentCasierAvant26> {
    TAV_CLASSE(TNetDepotDocumentCasierAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDepotDocumentCasierAvant26 &ANet,
                            TypeDepotDocumentCasier &AArticle, uint8_t AFlag) override;
};

// Stored from 25.
struct TInstanciateurDepotDocumentCasier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
