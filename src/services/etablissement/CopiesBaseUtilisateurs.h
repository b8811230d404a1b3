#pragma once

#include "services/contrats/ServicesAutourDesCopies.h"

#include "school/tables/GestionBaseUtilisateurs.h"

#include "data/base/ServicesBase.h"

#include <QString>

#include <QSet>
#include <cstdint>

class TBaseViVur;
class TXiUtilisateur;

// Raises "Service <ANom> absent".
[[noreturn]] void LeverServiceAbsent(const QString &ANom);

// The base's service I, or "Service <ANom> absent" when the base has none.
template <class I> TPtr<I> ServiceRequis(const TBaseXi &ABase, const char *ANom) {
    TPtr<I> s;
    if (!TrouverService(ABase, s)) LeverServiceAbsent(QString::fromLatin1(ANom));
    return s;
}

// The users base as the copy services read it. Absent while the school base has no users
// base: the copies are then left as they are rather than detached.
struct TBaseUtilisateursDesCopies {
    TPtr<IGestionBaseUtilisateurs> Gestion;
    TPtr<IGroupesBaseUtilisateurs> Groupes;
    TXiUtilisateur *Utilisateurs = nullptr;

    // False without a users base; a users base that cannot list its groups raises.
    bool Obtenir(const TBaseViVur &ABase);
    // The users in the order of the users table's sort key.
    TCardinalDynArray UtilisateursTries() const;
};

// The seen marks of a synchronisation, by copy number.
class TCopiesVues {
public:
    bool EstVue(uint32_t ANumero) const { return FVues.contains(ANumero); }
    void Marquer(uint32_t ANumero) { FVues.insert(ANumero); }

private:
    QSet<uint32_t> FVues;
};
