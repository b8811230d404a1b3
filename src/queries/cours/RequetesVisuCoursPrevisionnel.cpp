/*
 * Writes a forecast course as a joined list of its compositions, a count and a duration for each,
 * and gives an empty text when the course is not found.
 */
#include "queries/cours/RequetesVisuCoursPrevisionnel.h"

#include "queries/base/TextesVisu.h"

using namespace Qt::StringLiterals;

QString TRequetesVisuCoursPrevisionnel::StrDecompositionCours(uint32_t ACours,
                                                              const QString &ASeparateur) const {
    const TypeCoursPrevisionnel *c = FCours.Get(ACours);
    if (!c) return QString();
    QStringList textes;
    for (const TypeCompositionCoursPrev &composition : c->ListeCompositions) {
        QString duree = DureeEnChaineVisu(*this, composition.DureeCours);
        if (duree.endsWith(u"00"_s)) duree.chop(2);
        // A split composition counts twice: 3 courses with Dedoublement and a duration text of
        // "1h00" give "6*1h".
        const uint32_t nombre = composition.NombreCours * (composition.Dedoublement ? 2 : 1);
        QString texte = u"%1*%2"_s.arg(nombre).arg(duree);
        if (composition.Quinzaine)
            texte = u"%1(%2)"_s.arg(texte,
                                    FVisuCours.StrAbreviationPeriode(TypeGenrePeriode::SemaineQ));
        textes << texte;
    }
    return textes.join(ASeparateur);
}
