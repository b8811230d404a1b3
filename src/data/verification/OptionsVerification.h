#pragma once

#include "core/conteneurs/TableauxDynamiques.h"
#include "core/serialisation/ObjetSerialisable.h"

#include <QList>
#include <QString>

#include <cstdint>

class TCustomXi;

// The flags of a run. Bits not listed are carried and not interpreted.
constexpr uint8_t cVerifCorriger = 0x01;
constexpr uint8_t cVerifArretPremiereErreur = 0x02;
// Asked by the user: runs while inactive, and pending input does not interrupt it.
constexpr uint8_t cVerifForcee = 0x08;
// Set by the options themselves when named reports are attached.
constexpr uint8_t cVerifRapportsNommes = 0x10;
// The overlap check runs whatever the global options say.
constexpr uint8_t cVerifChevauchementForce = 0x20;
// No overlap check in a run asked by the user.
constexpr uint8_t cVerifSansChevauchementManuel = 0x40;

// A named report a run fills for its caller.
class TRapportVerification : public TObjetSerialisable {
    TAV_CLASSE_SERIALISABLE(TRapportVerification, TObjetSerialisable)
public:
    explicit TRapportVerification(bool AAutoLiberer = true);
    TRapportVerification(const QString &ANom);

    const QString &Nom() const { return FNom; }
    void SetNom(const QString &ANom) { FNom = ANom; }

    // Stored form: the name.
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    QString FNom;
};

// Article numbers of one table. The table is not stored: a report read back has none.
class TRapportVerificationListeNumeros : public TRapportVerification {
    TAV_CLASSE_SERIALISABLE(TRapportVerificationListeNumeros, TRapportVerification)
public:
    explicit TRapportVerificationListeNumeros(bool AAutoLiberer = true);
    TRapportVerificationListeNumeros(const QString &ANom, const TCustomXi *ATable);

    const TCustomXi *Table() const { return FTable; }
    const TCardinalDynArray &Numeros() const { return FNumeros; }
    void Ajouter(uint32_t ANumero) { FNumeros.append(ANumero); }
    // The numbers that still name live rows (all of them without a table).
    TCardinalDynArray NumerosExistants() const;

    // Stored form: that of the report, then the live numbers only.
    void Serialiser(IFormatter *AFormateur, TClass AFormat) override;
    void Deserialiser(IFormatter *AFormateur, TClass AFormat) override;

private:
    const TCustomXi *FTable = nullptr;
    TCardinalDynArray FNumeros;
};

// The options of one run.
struct IOptionsVerification : IInterface {
    TAV_GUID("{3B0F6C52-8E07-4B7A-9D33-6C1E2F4A9B15}")
    virtual uint8_t GetFlags() = 0;
    virtual bool GetArret() = 0;
    virtual void SetArret(bool AArret) = 0;
    virtual QList<TPtr<TRapportVerification>> GetRapports() = 0;
    // Nil without named reports or when none has that name (case ignored).
    virtual TPtr<TRapportVerification> GetRapport(const QString &ANom) = 0;
};

class TImplOptionsVerification : public TObjetInterfacable, public IOptionsVerification {
    TAV_INTERFACES(TImplOptionsVerification, TObjetInterfacable, IOptionsVerification)
    TAV_CLASSE(TImplOptionsVerification, TObjetInterfacable)
public:
    explicit TImplOptionsVerification(uint8_t AFlags,
                                      const QList<TPtr<TRapportVerification>> &ARapports = {});

    uint8_t GetFlags() override { return FFlags; }
    bool GetArret() override { return FArret; }
    void SetArret(bool AArret) override { FArret = AArret; }
    QList<TPtr<TRapportVerification>> GetRapports() override { return FRapports; }
    TPtr<TRapportVerification> GetRapport(const QString &ANom) override;

private:
    uint8_t FFlags;
    bool FArret = false;
    QList<TPtr<TRapportVerification>> FRapports;
};

// The options of one article or table check: the run's flags and reports, a stop mark of
// its own, and the state of the test-and-correct loop.
class TOptionsVerificationArticle : public TImplOptionsVerification {
    TAV_CLASSE(TOptionsVerificationArticle, TImplOptionsVerification)
public:
    // AOptions nil: a run without flags.
    explicit TOptionsVerificationArticle(IOptionsVerification *AOptions);
    explicit TOptionsVerificationArticle(uint8_t AFlags) : TImplOptionsVerification(AFlags) {}

    // 0 at the start of each check of an article or table, +1 before each correction.
    uint32_t NombreCorrections = 0;
    // True at the start of each check; test again after a correction while it stays true.
    bool Relancer = true;
    // False ends the article pass of the current table.
    bool Continuer = true;

    // Start of one check.
    void Debuter() {
        NombreCorrections = 0;
        Relancer = true;
    }
    bool Reverifier() const { return Relancer; }
    void SetReverifier(bool AReverifier) { Relancer = AReverifier; }
};

// Declares the report classes to the readers.
void InitialiserVerification();
