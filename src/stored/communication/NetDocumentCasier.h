#pragma once

#include "stored/socle/ReferenceGenreVuz.h"
#include "stored/suivi/NetLienExterne.h"

#include "school/communication/DocumentCasier.h"

#include <QString>

#include <cstdint>

// "DOCUMENTCASIER": a document of the lockers. The depositor is the administration (nobody)
// or a staff member or teacher, current or kept in history, looked up (optional) in the table
// of the genre; the last modifier the same without the administration. A refused genre is
// nobody with the genre error.
struct TypeNetDocumentCasier {
    uint32_t Ident;
    TDateTime Date;
    TypeGenreIndividuAuteur GenreDepositaire;
    uint32_t IdentDepositaire;
    uint32_t IdentMatiere;
    QString Memo;
    TypeNetLienExterne LienExterne;
    TypeGenreDocumentCasier GenreDocument;
    bool Modifiable;
    TypeGenreIndividuAuteur GenreModifiant;
    uint32_t IdentModifiant;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDocumentCasier, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(GenreDepositaire), TAV_CHAMP(IdentDepositaire),
                             TAV_CHAMP(IdentMatiere), TAV_CHAMP(Memo), TAV_CHAMP(LienExterne),
                             TAV_CHAMP(GenreDocument), TAV_CHAMP(Modifiable),
                             TAV_CHAMP(GenreModifiant), TAV_CHAMP(IdentModifiant))

// From 26, below 27: no kind of document and no modifier.
struct TypeNetDocumentCasierAvant27 {
    uint32_t Ident;
    TDateTime Date;
    TypeGenreIndividuAuteur GenreDepositaire;
    uint32_t IdentDepositaire;
    uint32_t IdentMatiere;
    QString Memo;
    TypeNetLienExterneAvant27 LienExterne;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDocumentCasierAvant27, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(GenreDepositaire), TAV_CHAMP(IdentDepositaire),
                             TAV_CHAMP(IdentMatiere), TAV_CHAMP(Memo), TAV_CHAMP(LienExterne))

// Below 26 every locker document was a file with its displayed label, of no subject.
struct TypeNetDocumentCasierAvant26 {
    uint32_t Ident;
    TDateTime Date;
    TypeGenreIndividuAuteur GenreDepositaire;
    uint32_t IdentDepositaire;
    QString Memo;
    uint32_t IdentFichierExterne;
    QString LibelleAffiche;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetDocumentCasierAvant26, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(GenreDepositaire), TAV_CHAMP(IdentDepositaire),
                             TAV_CHAMP(Memo), TAV_CHAMP(IdentFichierExterne),
                             TAV_CHAMP(LibelleAffiche))

class TNetDocumentCasier : public TNetViVurType<TypeDocumentCasier, TypeNetDocumentCasier> {
    TAV_CLASSE(TNetDocumentCasier, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDocumentCasier &ANet,
                            TypeDocumentCasier &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeDocumentCasier &AArticle,
                          TypeNetDocumentCasier &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The older layouts: a document of a subject is a teaching one, none is modifiable, and the
// depositor is the last modifier.
class TNetDocumentCasierAvant27
    : public TNetViVurTypeAncien<TypeDocumentCasier, TypeNetDocumentCasierAvant27> {
    TAV_CLASSE(TNetDocumentCasierAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDocumentCasierAvant27 &ANet,
                            TypeDocumentCasier &AArticle, uint8_t AFlag) override;
};

class TNetDocumentCasierAvant26
    : public TNetViVurTypeAncien<TypeDocumentCasier, TypeNetDocumentCasierAvant26> {
    TAV_CLASSE(TNetDocumentCasierAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetDocumentCasierAvant26 &ANet,
                            TypeDocumentCasier &AArticle, uint8_t AFlag) override;
};

// Stored from 25; the layout before 26, then the one before 27.
struct TInstanciateurDocumentCasier {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
