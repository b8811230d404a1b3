#pragma once

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "core/dates/DateHeure.h"
#include "data/tables/references/XiClientServeur.h"
#include "school/classes/Eleve.h"
#include "school/notation/Devoir.h"
#include "school/types/Note.h"

#include <QString>
#include <cstdint>
#include <span>

// A pupil's mark for an assessment. A row made without a mark holds 0, a real mark.
struct TypeNoteDEleve {
    uint32_t Ident;
    TypeNote Note;
    uint32_t NumeroEleve;  // required
    uint32_t NumeroDevoir; // required
    QString UrlCopieEleveKiosque;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNoteDEleve, TAV_CHAMP(Ident), TAV_CHAMP(Note),
                             TAV_CHAMP(NumeroEleve), TAV_CHAMP(NumeroDevoir),
                             TAV_CHAMP(UrlCopieEleveKiosque))

class TXiNoteDEleve_Base : public TXiClientServeur<TypeNoteDEleve> {
    TAV_CLASSE_XI(TXiNoteDEleve_Base, TXiClientServeur_)
public:
    TXiNoteDEleve_Base(TXrEverer &ADevoirs, TXiEleve &AEleves);

    void DeclarerReferencements() override;

protected:
    TXrEverer &FDevoirs;
    TXiEleve &FEleves;
    TIndexComparaison<TypeNoteDEleve> *FIndexDevoirEleve; // unique
    TIndexComparaison<TypeNoteDEleve> *FIndexEleveDevoir;
};

class TXiNoteDEleve : public TXiNoteDEleve_Base {
    TAV_CLASSE_XI(TXiNoteDEleve, TXiNoteDEleve_Base)
public:
    using TXiNoteDEleve_Base::TXiNoteDEleve_Base;

    // Absent and not marked count as absences; every other mark, 0 and the special ones
    // included, is a real mark.
    static bool EstAbsence(TypeNote ANote);

    uint32_t NumeroNoteDEleveDeDevoir(uint32_t ADevoir, uint32_t AEleve) const;
    // By pupil for an assessment, by assessment for a pupil.
    TCardinalDynArray ListeNotesDeDevoir(uint32_t ADevoir) const;
    TCardinalDynArray ListeNotesDEleve(uint32_t AEleve) const;
    TCardinalDynArray ElevesDeDevoir(uint32_t ADevoir) const;
    TCardinalDynArray DevoirsDEleve(uint32_t AEleve) const;
    int32_t NombreNotesDeDevoir(uint32_t ADevoir) const;
    bool EstNoteAbsente(uint32_t ANumero) const;
    // The pupils whose mark is not an absence.
    TypeEnsembleCardinal ElevesNotesDeDevoir(uint32_t ADevoir) const;
    // The same operations under the names their later readers use.
    TCardinalDynArray ListeNotesDuDevoir(uint32_t ADevoir) const {
        return ListeNotesDeDevoir(ADevoir);
    }
    TypeEnsembleCardinal ElevesNotesDuDevoir(uint32_t ADevoir) const {
        return ElevesNotesDeDevoir(ADevoir);
    }
    uint32_t NumeroNoteDEleve(uint32_t ADevoir, uint32_t AEleve) const {
        return NumeroNoteDEleveDeDevoir(ADevoir, AEleve);
    }
    TDateTime DateDeNote(uint32_t ANumero) const;
    TypeEnsembleCardinal ListeNotesDEleveDeService(uint32_t AService, uint32_t AEleve) const;
    // The pupil's rows whose assessment lies in [ADebut, AFin], absences kept; none when AFin
    // is not above 0.0.
    TCardinalDynArray ListeNotesDEleveEntreLesDates(uint32_t AEleve, TDateTime ADebut,
                                                    TDateTime AFin) const;
    // The latest assessment date above 0.0 and not after ADate, absences kept; 0.0 when none.
    TDateTime DateDernierDevoirDEleveAvantLe(uint32_t AEleve, TDateTime ADate) const;
    // Over the real marks among ANotes dated in [ADebut, AFin]: the latest date, 0.0 when
    // none, or the earliest, DateFinOuverte when none.
    TDateTime DateDerniereNoteDeNotesSansAbsenceEntreLesDates(std::span<const uint32_t> ANotes,
                                                              TDateTime ADebut,
                                                              TDateTime AFin) const;
    TDateTime DatePremiereNoteDeNotesSansAbsenceEntreLesDates(std::span<const uint32_t> ANotes,
                                                              TDateTime ADebut,
                                                              TDateTime AFin) const;
    TDateTime DateDerniereNoteDEleveEntreLesDates(uint32_t AEleve, TDateTime ADebut,
                                                  TDateTime AFin) const;
    TDateTime DatePremiereNoteDEleveEntreLesDates(uint32_t AEleve, TDateTime ADebut,
                                                  TDateTime AFin) const;

private:
    template <class F>
    TDateTime DateDeNotesSansAbsence(std::span<const uint32_t> ANotes, TDateTime ADebut,
                                     TDateTime AFin, TDateTime ADepart, F ACombiner) const;
};
