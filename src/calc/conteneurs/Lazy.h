#pragma once

#include <functional>
#include <optional>
#include <utility>

// A value computed on its first read, then kept (the cliques of a day).
template <class T> class TLazy {
public:
    explicit TLazy(std::function<T()> ACalcul) : FCalcul(std::move(ACalcul)) {}

    const T &Valeur() const {
        if (!FValeur) FValeur.emplace(FCalcul());
        return *FValeur;
    }
    const T &operator*() const { return Valeur(); }
    const T *operator->() const { return &Valeur(); }
    bool EstCalculee() const { return FValeur.has_value(); }

private:
    std::function<T()> FCalcul;
    mutable std::optional<T> FValeur;
};
