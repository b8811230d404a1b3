#pragma once

#include "core/socle/Exceptions.h"
#include "data/parametres/CustomParametre.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <span>

// A required parameter that is missing, or that holds another kind than the one asked for.
TAV_EXCEPTION(EExceptionParametreDictionnaire, Exception)

// The typed parameters of one change of a block, by name (names compared exactly), as a
// block's replay reads them back.
class TDictionnaireParametres {
public:
    TDictionnaireParametres() = default;
    explicit TDictionnaireParametres(std::span<const TPtr<TCustomParametre>> AParametres);

    // A parameter of a name already present replaces it; an empty one is ignored.
    void Ajouter(const TPtr<TCustomParametre> &AParametre);
    // Empty when absent.
    TPtr<TCustomParametre> Trouver(const QString &ANom) const { return FParametres.value(ANom); }
    bool Contient(const QString &ANom) const { return FParametres.contains(ANom); }
    int32_t Nombre() const { return int32_t(FParametres.size()); }

    // The value required: EExceptionParametreDictionnaire when the name is missing or
    // holds another kind.
    uint32_t GetCardinal(const QString &ANom) const;
    int32_t GetInteger(const QString &ANom) const;
    bool GetBooleen(const QString &ANom) const;
    double GetDouble(const QString &ANom) const;
    double GetDateTime(const QString &ANom) const;
    int64_t GetInt64(const QString &ANom) const;
    QString GetString(const QString &ANom) const;
    QByteArray GetBytes(const QString &ANom) const;

    // True, with the value, when the name holds a parameter of that kind; otherwise false
    // and AValeur unchanged.
    bool TryGetBooleen(const QString &ANom, bool &AValeur) const;
    bool TryGetCardinal(const QString &ANom, uint32_t &AValeur) const;
    bool TryGetDouble(const QString &ANom, double &AValeur) const;
    bool TryGetDateTime(const QString &ANom, double &AValeur) const;
    bool TryGetString(const QString &ANom, QString &AValeur) const;

    // One-entry dictionaries.
    static TDictionnaireParametres DeString(const QString &ANom, const QString &AValeur);
    static TDictionnaireParametres DeDateTime(const QString &ANom, double AValeur);
    static TDictionnaireParametres DeCardinal(const QString &ANom, uint32_t AValeur);

private:
    template <class P> const P *ParametreDe(const QString &ANom) const;
    template <class P> typename P::TypeValeur Requis(const QString &ANom) const;
    template <class P> bool Essayer(const QString &ANom, typename P::TypeValeur &AValeur) const;

    QHash<QString, TPtr<TCustomParametre>> FParametres;
};
