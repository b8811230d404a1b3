#pragma once

#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class TBaseViVur;
class TPlagePermanence;

// One display line: a class's total line (RangEleve 0) or one of its pupils. Ranks count
// from 1 in the display order of the pupil and class tables.
struct TypeAffichageElevesPermanence {
    uint32_t RangEleve = 0;
    uint32_t RangClasse = 0;
};

// The pupils of a range per pupil, by class: each class's total line, then its pupils by
// their display rank, classes by theirs. Only the pupils whose exit authorisation is among
// those selected are shown (0 stands for none). A line model: lines are read by position
// from 0, a position without a line answering empty.
class TInfosElevesPermanence {
public:
    explicit TInfosElevesPermanence(TBaseViVur &AXiB) : FXiB(AXiB) {}

    // The range must outlive the reading of the lines.
    void Construire(TPlagePermanence *APlagePermanence,
                    std::span<const uint32_t> AAutorisationsSelectionnees);

    int32_t NombrePointeursAffichage() const { return int32_t(FLignes.size()); }
    int32_t NombreElevesAffichage() const;
    bool EstLigneDeCumul(int32_t ARang) const;
    QString NomClassePourLigne(int32_t ARang) const;
    QString NomElevePourLigne(int32_t ARang) const;
    uint32_t NumeroAutorisationPourLigne(int32_t ARang) const;
    QString RegimeElevePourLigne(int32_t ARang) const;
    // The pupil lines after ARang, up to the next total line.
    int32_t NombreElevesPourLigne(int32_t ARang) const;
    // "Aucun élève concerné", "1 élève concerné", "%d élèves concernés".
    QString StrNombreElevesPourLigne(int32_t ARang) const;
    const std::vector<TypeAffichageElevesPermanence> &Lignes() const { return FLignes; }

private:
    const TypeAffichageElevesPermanence *Ligne(int32_t ARang) const;
    uint32_t ElevePourLigne(int32_t ARang) const;

    TBaseViVur &FXiB;
    TPlagePermanence *FPlagePermanence = nullptr;
    std::vector<TypeAffichageElevesPermanence> FLignes;
};
