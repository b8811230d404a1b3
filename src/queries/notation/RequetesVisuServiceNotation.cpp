/*
 * Names a marking service from its record, with StrMatiereService giving the label on which
 * StrService builds the full path.
 */
#include "queries/notation/RequetesVisuServiceNotation.h"

#include "queries/base/TextesVisu.h"
#include "queries/ressources/RequetesVisuGroupe.h"
#include "queries/structure/RequetesVisuClasse.h"
#include "school/cours/Matiere.h"
#include "school/enseignements/Service.h"
#include "school/enseignements/SousMatiere.h"

using namespace Qt::StringLiterals;

QString TRequetesVisuServiceNotation::StrMatiereService(uint32_t AService) const {
    const TypeService *s = FServices.Get(AService);
    if (!s) return QString();
    // The same field holds a subject or a sub-subject number, so the kind of service must choose
    // the table; the wrong one would give an unrelated label.
    return ElaguerVisu(s->EstServiceMatiere() ? FMatieres.GetLibelle(s->NumeroMatiere)
                                              : FSousMatieres.GetLibelle(s->NumeroMatiere));
}

QString TRequetesVisuServiceNotation::StrService(uint32_t AService) const {
    const TypeService *s = FServices.Get(AService);
    if (!s) return QString();
    QString r = (s->EstServiceMatiere() ? u"%1 (Matière)"_s : u"%1 (Sous-Matière)"_s)
                    .arg(StrMatiereService(AService));
    // Zero means no class, or no group below, and that part is left out with its " > ". A subject
    // service with both reads like "Anglais (Matière) > 4A > G1".
    if (s->NumeroClasse != 0) r += u" > "_s + FClasses.StrNom(s->NumeroClasse);
    if (s->NumeroGroupe != 0) r += u" > "_s + FGroupes.StrNomDorvane(s->NumeroGroupe, false);
    return ElaguerVisu(r);
}
