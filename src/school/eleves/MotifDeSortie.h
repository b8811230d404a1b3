#pragma once

#include "data/tables/references/XiClientServeur.h"

#include <QString>
#include <array>
#include <cstdint>

// Why a pupil left the school.
struct TypeMotifDeSortie {
    uint32_t Ident;
    QString LibelleLong; // unique
    QString LibelleCourt;
    QString CodeSconet; // the reason's code in the national student database
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeMotifDeSortie, TAV_CHAMP(Ident), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(LibelleCourt), TAV_CHAMP(CodeSconet))

class TXiMotifDeSortie_Base : public TXiClientServeur<TypeMotifDeSortie> {
    TAV_CLASSE_XI(TXiMotifDeSortie_Base, TXiClientServeur_)
public:
    TXiMotifDeSortie_Base();

protected:
    TIndexComparaison<TypeMotifDeSortie> *FIndexLibelleLong;
    TIndexComparaison<TypeMotifDeSortie> *FIndexCodeSconet;
    TIndexComparaison<TypeMotifDeSortie> *FIndexLibelleLongSansCasse;
};

class TXiMotifDeSortie : public TXiMotifDeSortie_Base {
    TAV_CLASSE_XI(TXiMotifDeSortie, TXiMotifDeSortie_Base)
public:
    // The seven transfers, then the twelve other reasons.
    static constexpr int NombreMotifsItaliens = 19;
    // The texts of the Italian nomenclature, in that order.
    static const std::array<QString, NombreMotifsItaliens> &LibellesMotifsItaliens();

    // In the Italian distribution the nomenclature's reasons (labels compared exactly)
    // refuse both; elsewhere, and without the application information, every row accepts.
    bool EstSupprimable(uint32_t ANumero) const override;
    bool EstModifiable(uint32_t ANumero) const override { return EstSupprimable(ANumero); }

    // The row of exactly that label; 0 when none.
    uint32_t MotifDeLibelle(const QString &ALibelleLong) const;
    QString GetLibelleLong(uint32_t AMotif) const;
    // MotifDeLibelle of each Italian text, in order (0 where no row has it).
    std::array<uint32_t, NombreMotifsItaliens> MotifsItaliensProteges() const;
};
