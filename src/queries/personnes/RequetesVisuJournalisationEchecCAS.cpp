#include "queries/personnes/RequetesVisuJournalisationEchecCAS.h"

#include "core/texte/FragmentSgml.h"
#include "queries/base/TextesVisu.h"

#include <cmath>

using namespace Qt::StringLiterals;

QString TRequetesVisuJournalisationEchecCAS::StrIdentifiant(uint32_t AEchec) const {
    const TypeJournalisationEchecCASCP *e = FJournal.Get(AEchec);
    // A row never written has no enciphered value: it names nobody.
    return e && !e->IdentifiantCAS.FValeurChiffree.isEmpty() ? e->IdentifiantCAS.ValeurEnClair()
                                                             : QString();
}

QString TRequetesVisuJournalisationEchecCAS::StrDisciplines(uint32_t AEchec) const {
    QStringList libelles;
    for (const uint32_t d : FDisciplines.DisciplinesDeEchec(AEchec))
        if (const TypeDiscipline *r = FTableDisciplines.Get(d)) libelles << r->Libelle;
    return libelles.join(u", "_s);
}

QString TRequetesVisuJournalisationEchecCAS::StrEchecHtml(uint32_t AEchec) const {
    const TypeJournalisationEchecCASCP *e = FJournal.Get(AEchec);
    if (!e) return QString();
    QString r = u"<b>%1</b>"_s.arg(EncoderEntitesSgml(StrIdentifiant(AEchec), false));
    if (!e->MessageErreur.isEmpty()) r += u" : "_s + EncoderEntitesSgml(e->MessageErreur, false);
    const QString date = StrDateCourteVisu(std::floor(e->DateDernierEchec));
    if (!date.isEmpty()) r += u" ("_s + EncoderEntitesSgml(date, false) + u')';
    const QString disciplines = StrDisciplines(AEchec);
    if (!disciplines.isEmpty()) r += u" - "_s + EncoderEntitesSgml(disciplines, false);
    return r;
}
