#pragma once

// Why an item cannot be placed: reasons, each with its text and a fixed-size form that a row
// keeps, and the analysers that look for them before a search. Independent of what is placed.

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class TRaisonEchec {
public:
    virtual ~TRaisonEchec() = default;
    virtual QString GetDescription() const = 0;
    virtual void EcrireTailleFixe(uint32_t &ACode) const = 0;
};

class TAnalyseurEchec {
public:
    virtual ~TAnalyseurEchec() = default;
    // Empties the reasons and answers false; every analyser calls it first, then answers
    // whether it found a reason.
    virtual bool LancerAnalyse(uint32_t ANumero);

    // Nil out of range.
    TRaisonEchec *GetRaisonEchec(int32_t APosition) const;
    int32_t NombreRaisonsEchec() const { return int32_t(FRaisons.size()); }
    // A nil reason is ignored.
    void AjouterRaison(std::unique_ptr<TRaisonEchec> ARaison);
    // The reasons, handed over in order; the analyser holds none afterwards.
    std::vector<std::unique_ptr<TRaisonEchec>> ExtraireRaisons();

private:
    std::vector<std::unique_ptr<TRaisonEchec>> FRaisons;
};

// Its analysers in order, their reasons gathered in that order.
class TAnalyseurEchecComposite : public TAnalyseurEchec {
public:
    explicit TAnalyseurEchecComposite(std::vector<std::unique_ptr<TAnalyseurEchec>> AAnalyseurs);
    bool LancerAnalyse(uint32_t ANumero) override;

private:
    std::vector<std::unique_ptr<TAnalyseurEchec>> FAnalyseurs;
};
