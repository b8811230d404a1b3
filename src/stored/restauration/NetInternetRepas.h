#pragma once

#include "stored/socle/NetCopieVuz.h"

#include "school/restauration/InternetRepas.h"

#include "core/dates/Times.h"

#include <QString>

#include <cstdint>

// "INTERNETREPAS": a published meal, every field copied.
struct TypeNetInternetRepas {
    uint32_t Ident;
    double Date;
    TypeGenreRepasEleve GenreRepas;
    QString Nom;
    bool Publie;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetRepas, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(GenreRepas), TAV_CHAMP(Nom), TAV_CHAMP(Publie))

// Below 27 the meal was told by its time: a whole day is the midday meal.
struct TypeNetInternetRepasAvant27 {
    uint32_t Ident;
    TDateTime Date;
    QString Nom;
    bool Publie;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInternetRepasAvant27, TAV_CHAMP(Ident), TAV_CHAMP_DATE(Date),
                             TAV_CHAMP(Nom), TAV_CHAMP(Publie))

struct TCopieInternetRepas {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        TCopieNomVuz::Copier(ADe, AVers);
        AVers.Date = ADe.Date;
        AVers.GenreRepas = ADe.GenreRepas;
        AVers.Publie = ADe.Publie;
    }
};

class TNetInternetRepas
    : public TNetCopieVuz<TypeInternetRepas, TypeNetInternetRepas, TCopieInternetRepas> {
    TAV_CLASSE(TNetInternetRepas, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The day is the stored date truncated toward zero (a day before 1899-12-30 too).
class TNetInternetRepasAvant27
    : public TNetViVurTypeAncien<TypeInternetRepas, TypeNetInternetRepasAvant27> {
    TAV_CLASSE(TNetInternetRepasAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetInternetRepasAvant27 &ANet,
                            TypeInternetRepas &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in a Dizudo base, from 16 in a Tav base, always in the others.
struct TInstanciateurInternetRepas {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
