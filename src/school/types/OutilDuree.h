#pragma once

#include "core/numerique/Duree.h"
#include "core/objets/ObjetInterfacable.h"
#include "school/types/FormateurDuree.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <span>

// The notation of durations chosen for a base.
enum TypeFormatDureeEnChaine : uint8_t { fdcHeuresMinutes, fdcHeuresCentiemes, fdcSequences };

// The flags of NombreDeFois: round down (wins over up), round up, a positive quotient
// below 1 counts as 1. Value 4 has no effect.
constexpr uint8_t OptionArrondiInferieur = 1;
constexpr uint8_t OptionArrondiSuperieur = 2;
constexpr uint8_t OptionAuMoinsUn = 8;

// The one place where a base's windows and prints write, read, sum and sort durations.
// "By notation" means the base's current notation; the sequence notation needs a non-zero
// sequence length, set before it is chosen.
struct IOutilDuree : IInterface {
    TAV_GUID("{2B9E41C7-6D0A-4F83-B5E2-8C17A3D94F60}")
    virtual TypeFormatDureeEnChaine GetFormat() = 0;
    virtual void SetFormat(TypeFormatDureeEnChaine AFormat) = 0;
    // Minutes in one sequence.
    virtual void SetDureeSequence(uint32_t ADureeSequence) = 0;
    virtual QString DureeEnChaine(TypeDuree ADuree) = 0;
    virtual TPtr<TErreurChaineEnDuree> TryChaineEnDuree(const QString &AChaine,
                                                        TypeDuree &ADuree) = 0;
    virtual QString DureeEnChaineHeuresMinutes(TypeDuree ADuree) = 0;
    virtual TPtr<TErreurChaineEnDuree> TryChaineEnDureeHeuresMinutes(const QString &AChaine,
                                                                     TypeDuree &ADuree) = 0;
    virtual QString DureeEnChaineHeuresMinutesSecondes(TypeDuree ADuree) = 0;
    virtual QString DureeEnChaineHeuresCentiemes(TypeDuree ADuree) = 0;
    virtual TPtr<TErreurChaineEnDuree> TryChaineEnDureeHeuresCentiemes(const QString &AChaine,
                                                                       TypeDuree &ADuree) = 0;
    virtual QString DureeEnChaineHeuresCentiemesMinimise(TypeDuree ADuree) = 0;
    // By notation, of ADuree × AFacteur.
    virtual QString MultiplicationEnChaine(TypeDuree ADuree, double AFacteur) = 0;
    // By notation, of AValeur units of 1 / AUnitesParHeure hour.
    virtual QString UnitesEnChaine(double AValeur, uint32_t AUnitesParHeure) = 0;
    virtual QString MinutesEnChaine(int32_t AMinutes) = 0;
    // Read by notation and rounded to whole minutes; 0 for a text that is no duration.
    virtual int32_t ChaineEnMinutes(const QString &AChaine) = 0;
    // In hours and minutes whatever the notation.
    virtual QString MinutesEnChaineHeuresMinutes(int32_t AMinutes) = 0;
    virtual QString DureeEnChaineDebogage(TypeDuree ADuree) = 0;
    virtual QString DureeEnChaineSequences(TypeDuree ADuree) = 0;
    virtual TPtr<TErreurChaineEnDuree> TryChaineEnDureeSequences(const QString &AChaine,
                                                                 TypeDuree &ADuree) = 0;
    // By notation, hours and minutes in place of sequences.
    virtual QString DureeEnChaineSansSequences(TypeDuree ADuree) = 0;
    virtual TPtr<TErreurChaineEnDuree> TryChaineEnDureeSansSequences(const QString &AChaine,
                                                                     TypeDuree &ADuree) = 0;
    // The whole number of steps in ADuree: exact when it is one, else rounded down (or up
    // with OptionArrondiSuperieur alone), at least 1 for a positive quantity with
    // OptionAuMoinsUn; saturated to ±2147483647.
    virtual int32_t NombreDeFois(TypeDuree ADuree, TypeDuree APas, uint8_t AOptions) = 0;
    virtual TypeDuree ArrondirAuMultiple(TypeDuree ADuree, TypeDuree APas, uint8_t AOptions) = 0;
    virtual int32_t NombreDeFoisMultiple(uint32_t ANombre, TypeDuree ADuree, TypeDuree APas,
                                         uint8_t AOptions) = 0;
    virtual TypeDuree Multiplier(TypeDuree ADuree, double AFacteur) = 0;
    // floor(ADuree / APas), saturated; 2147483647 for a zero step.
    virtual int32_t NombreEntierDe(TypeDuree ADuree, TypeDuree APas) = 0;
    virtual TypeDuree DureeDepuisUnites(double AValeur, uint32_t AUnitesParHeure) = 0;
    virtual int32_t DureeEnUnitesParHeure(TypeDuree ADuree, uint32_t AUnitesParHeure) = 0;
    // Twice the whole steps (at least one for a positive quantity) in AHeures hours.
    virtual int32_t NombreDeDemiPas(double AHeures, TypeDuree APas) = 0;
    virtual TypeDuree Somme(std::span<const TypeDuree> ADurees) = 0;
    // A sorted copy, compared exactly.
    virtual QList<TypeDuree> TrierDurees(std::span<const TypeDuree> ADurees, bool ACroissant) = 0;
};

// The duration tool of a base. Its formatters are made on first use, with the time
// abbreviations and the locale's thousands separator of that moment, and go with it.
class TOutilDuree : public TObjetInterfacable, public IOutilDuree {
    TAV_INTERFACES(TOutilDuree, TObjetInterfacable, IOutilDuree)
public:
    TOutilDuree();

    TypeFormatDureeEnChaine GetFormat() override { return FFormat; }
    void SetFormat(TypeFormatDureeEnChaine AFormat) override { FFormat = AFormat; }
    void SetDureeSequence(uint32_t ADureeSequence) override;
    QString DureeEnChaine(TypeDuree ADuree) override;
    TPtr<TErreurChaineEnDuree> TryChaineEnDuree(const QString &AChaine, TypeDuree &ADuree) override;
    QString DureeEnChaineHeuresMinutes(TypeDuree ADuree) override;
    TPtr<TErreurChaineEnDuree> TryChaineEnDureeHeuresMinutes(const QString &AChaine,
                                                             TypeDuree &ADuree) override;
    QString DureeEnChaineHeuresMinutesSecondes(TypeDuree ADuree) override;
    QString DureeEnChaineHeuresCentiemes(TypeDuree ADuree) override;
    TPtr<TErreurChaineEnDuree> TryChaineEnDureeHeuresCentiemes(const QString &AChaine,
                                                               TypeDuree &ADuree) override;
    QString DureeEnChaineHeuresCentiemesMinimise(TypeDuree ADuree) override;
    QString MultiplicationEnChaine(TypeDuree ADuree, double AFacteur) override;
    QString UnitesEnChaine(double AValeur, uint32_t AUnitesParHeure) override;
    QString MinutesEnChaine(int32_t AMinutes) override;
    int32_t ChaineEnMinutes(const QString &AChaine) override;
    QString MinutesEnChaineHeuresMinutes(int32_t AMinutes) override;
    QString DureeEnChaineDebogage(TypeDuree ADuree) override;
    QString DureeEnChaineSequences(TypeDuree ADuree) override;
    TPtr<TErreurChaineEnDuree> TryChaineEnDureeSequences(const QString &AChaine,
                                                         TypeDuree &ADuree) override;
    QString DureeEnChaineSansSequences(TypeDuree ADuree) override;
    TPtr<TErreurChaineEnDuree> TryChaineEnDureeSansSequences(const QString &AChaine,
                                                             TypeDuree &ADuree) override;
    int32_t NombreDeFois(TypeDuree ADuree, TypeDuree APas, uint8_t AOptions) override;
    TypeDuree ArrondirAuMultiple(TypeDuree ADuree, TypeDuree APas, uint8_t AOptions) override;
    int32_t NombreDeFoisMultiple(uint32_t ANombre, TypeDuree ADuree, TypeDuree APas,
                                 uint8_t AOptions) override;
    TypeDuree Multiplier(TypeDuree ADuree, double AFacteur) override;
    int32_t NombreEntierDe(TypeDuree ADuree, TypeDuree APas) override;
    TypeDuree DureeDepuisUnites(double AValeur, uint32_t AUnitesParHeure) override;
    int32_t DureeEnUnitesParHeure(TypeDuree ADuree, uint32_t AUnitesParHeure) override;
    int32_t NombreDeDemiPas(double AHeures, TypeDuree APas) override;
    TypeDuree Somme(std::span<const TypeDuree> ADurees) override;
    QList<TypeDuree> TrierDurees(std::span<const TypeDuree> ADurees, bool ACroissant) override;

private:
    TFormateurDureeEnHeuresEtMinutes &HeuresMinutes();
    TFormateurDureeEnHeuresEtCentiemes &HeuresCentiemes();
    TFormateurDureePourDebogage &Debogage();
    TFormateurDureeEnHeuresEtCentiemesMinimise &CentiemesMinimise();
    TFormateurDureeEnHeuresEtMinutesEtSecondes &HeuresMinutesSecondes();
    TFormateurDureeEnSequences &Sequences();
    // The formatter of the current notation, hours and minutes in place of sequences when
    // asked.
    TCustomFormateurDuree &SelonFormat(bool ASansSequences = false);

    TypeFormatDureeEnChaine FFormat = fdcHeuresMinutes;
    std::unique_ptr<TFormateurDureeEnHeuresEtMinutes> FHeuresMinutes;
    std::unique_ptr<TFormateurDureeEnHeuresEtCentiemes> FHeuresCentiemes;
    std::unique_ptr<TFormateurDureePourDebogage> FDebogage;
    std::unique_ptr<TFormateurDureeEnHeuresEtCentiemesMinimise> FCentiemesMinimise;
    std::unique_ptr<TFormateurDureeEnHeuresEtMinutesEtSecondes> FHeuresMinutesSecondes;
    std::unique_ptr<TFormateurDureeEnSequences> FSequences;
};
