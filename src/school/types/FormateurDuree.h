#pragma once

#include "core/numerique/Duree.h"
#include "core/services/Resultat.h"

#include <QString>
#include <QVariantList>
#include <cstdint>

// The error of a text that is no duration: the general sentence with the text, then a
// blank and the detail when there is one. Stored as a plain error.
class TErreurChaineEnDuree : public TErreur {
    TAV_CLASSE_SERIALISABLE(TErreurChaineEnDuree, TErreur)
public:
    explicit TErreurChaineEnDuree(bool AAutoLiberer = true);
    TErreurChaineEnDuree(const QString &AChaine, const QString &ADetail);
    // The detail formatted from a template.
    static TPtr<TErreurChaineEnDuree> CreateFmt(const QString &AChaine, const QString &AFormat,
                                                const QVariantList &AArguments);
};

// A notation of durations. The undefined duration and the infinities are written as the
// empty text (except by the debug notation); a failed reading answers its error and stores
// the undefined duration, a successful one answers nothing.
class TCustomFormateurDuree {
public:
    virtual ~TCustomFormateurDuree();
    virtual QString DureeEnChaine(TypeDuree ADuree) const = 0;
    virtual TPtr<TErreurChaineEnDuree> TryChaineEnDuree(const QString &AChaine,
                                                        TypeDuree &ADuree) const = 0;
};

// Hours, the hour unit, minutes on two digits, the minute unit ("2h05"); minutes rounded.
// Reading: hours then minutes, each a number followed by its unit, a number without unit
// being minutes (below 60); blanks and surrounding parentheses allowed, a sign in front,
// thousands separators inside the hours only.
class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
public:
    TFormateurDureeEnHeuresEtMinutes(const QString &AUniteHeures, const QString &AUniteMinutes,
                                     const QString &ASeparateurMilliers);
    QString DureeEnChaine(TypeDuree ADuree) const override;
    TPtr<TErreurChaineEnDuree> TryChaineEnDuree(const QString &AChaine,
                                                TypeDuree &ADuree) const override;

protected:
    QString FUniteHeures;
    QString FUniteMinutes;
    QString FSeparateurMilliers;
    // The characters of the units, and of the separator, in upper then lower case: the
    // sets the reading walks over.
    QString FMasqueUnites;
    QString FMasqueSeparateurMilliers;
};

// Minutes truncated from the rounded seconds, a blank after the hour unit ("0h 01").
class TFormateurDureeEnHeuresEtMinutesSansArrondi : public TFormateurDureeEnHeuresEtMinutes {
public:
    using TFormateurDureeEnHeuresEtMinutes::TFormateurDureeEnHeuresEtMinutes;
    QString DureeEnChaine(TypeDuree ADuree) const override;
};

// "1h 05mn 09s"; a number without unit is seconds.
class TFormateurDureeEnHeuresEtMinutesEtSecondes : public TCustomFormateurDuree {
public:
    TFormateurDureeEnHeuresEtMinutesEtSecondes(const QString &AUniteHeures,
                                               const QString &AUniteMinutes,
                                               const QString &AUniteSecondes,
                                               const QString &ASeparateurMilliers);
    QString DureeEnChaine(TypeDuree ADuree) const override;
    TPtr<TErreurChaineEnDuree> TryChaineEnDuree(const QString &AChaine,
                                                TypeDuree &ADuree) const override;

private:
    QString FUniteHeures;
    QString FUniteMinutes;
    QString FUniteSecondes;
    QString FSeparateurMilliers;
    QString FMasqueUnites;
    QString FMasqueSeparateurMilliers;
};

// Decimal hours with two decimals and the locale's decimal separator ("1,33").
class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree {
public:
    QString DureeEnChaine(TypeDuree ADuree) const override;
    TPtr<TErreurChaineEnDuree> TryChaineEnDuree(const QString &AChaine,
                                                TypeDuree &ADuree) const override;
};

// Decimal hours after whole minutes are mapped to hundredths of an hour (1 minute 0.02,
// 3 minutes 0.05); reading maps them back, so "0,02" is exactly one minute.
class TFormateurDureeEnHeuresEtCentiemes : public TFormateurDureeEnNombreDecimalDHeures {
public:
    QString DureeEnChaine(TypeDuree ADuree) const override;
    TPtr<TErreurChaineEnDuree> TryChaineEnDuree(const QString &AChaine,
                                                TypeDuree &ADuree) const override;
};

// The same without useless decimals ("1,5", "2").
class TFormateurDureeEnHeuresEtCentiemesMinimise : public TFormateurDureeEnHeuresEtCentiemes {
public:
    QString DureeEnChaine(TypeDuree ADuree) const override;
};

// A number of sequences of FDureeSequence minutes, two decimals ("2,00"). Undefined and
// infinite durations, and a zero sequence length, give the empty text.
class TFormateurDureeEnSequences : public TCustomFormateurDuree {
public:
    QString DureeEnChaine(TypeDuree ADuree) const override;
    // The minutes rounded to the nearest whole number, halves to even.
    TPtr<TErreurChaineEnDuree> TryChaineEnDuree(const QString &AChaine,
                                                TypeDuree &ADuree) const override;

    uint32_t FDureeSequence = 0;
};

// "1.5 soit 1 jour 12 heures": the days with "." as decimal separator, then the duration
// spelled out; "NAN", "+ infini", "- infini".
class TFormateurDureePourDebogage : public TCustomFormateurDuree {
public:
    QString DureeEnChaine(TypeDuree ADuree) const override;
    TPtr<TErreurChaineEnDuree> TryChaineEnDuree(const QString &AChaine,
                                                TypeDuree &ADuree) const override;
};
