#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <array>
#include <cstdint>

// A pupil's status.
struct TypeStatutEleve {
    uint32_t Ident;
    QString LibelleLong; // unique
    QString LibelleCourt;
    QString CodeSconet;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeStatutEleve, TAV_CHAMP(Ident), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(LibelleCourt), TAV_CHAMP(CodeSconet))

class TXiStatutEleve_Base : public TXiClientServeur<TypeStatutEleve> {
    TAV_CLASSE_XI(TXiStatutEleve_Base, TXiClientServeur_)
public:
    TXiStatutEleve_Base();

protected:
    TIndexComparaison<TypeStatutEleve> *FIndexLibelleLong;
    TIndexComparaison<TypeStatutEleve> *FIndexCodeSconet;
    TIndexComparaison<TypeStatutEleve> *FIndexLibelleLongSansCasse;
};

class TXiStatutEleve : public TXiStatutEleve_Base {
    TAV_CLASSE_XI(TXiStatutEleve, TXiStatutEleve_Base)
public:
    static constexpr int NombreStatutsPredefinis = 6;
    // The statuses of the Italian nomenclature, in their order.
    static const std::array<QString, NombreStatutsPredefinis> &LibellesStatutsPredefinis();

    // In the Italian distribution the nomenclature's statuses (labels compared exactly)
    // refuse both; elsewhere, and without the application information, every row accepts.
    bool EstSupprimable(uint32_t ANumero) const override;
    bool EstModifiable(uint32_t ANumero) const override { return EstSupprimable(ANumero); }

    uint32_t NumeroParLibelleLong(const QString &ALibelle) const;
    // NumeroParLibelleLong of each predefined label (0 where absent).
    std::array<uint32_t, NombreStatutsPredefinis> NumerosStatutsPredefinis() const;
    QString GetLibelleLong(uint32_t AStatut) const;
};
