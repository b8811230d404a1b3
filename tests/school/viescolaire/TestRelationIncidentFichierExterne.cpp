/*
 * Checks the links that attach files to an incident. Two files are attached to one incident, after
 * which the test tries a repeated pair and unknown ends, and reads the links back by pair and by
 * incident.
 */
#include "school/viescolaire/RelationIncidentFichierExterne.h"

#include "school/viescolaire/IncidentEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/FichierExterne.h"

using namespace Qt::StringLiterals;

TEST_F(TIncidentsEssai, FichiersDIncident) {
    TXiRelationIncidentFichierExterne &R = *Base->XiRelationIncidentFichierExterne;
    const auto fichier = [&](const QString &AChemin) {
        return Base->XiFichierExterne->Creer(TypeFichierExterne{0, 1, AChemin, 10, u"ab"_s});
    };
    const uint32_t photo = fichier(u"photo.jpg"_s), constat = fichier(u"constat.pdf"_s);
    const uint32_t bagarre = Incident(Jour(2024, 3, 11));
    const auto lien = [&](uint32_t AIncident, uint32_t AFichier) {
        // Both links get the same label, which is accepted: only the pair of incident and file has
        // to be unique.
        return R.Creer(TypeRelationIncidentFichierExterne{0, AIncident, AFichier, u"Pièce"_s});
    };
    const uint32_t lienConstat = lien(bagarre, constat);
    lien(bagarre, photo);
    EXPECT_THROW(lien(bagarre, constat), EExceptionCreationImpossible);
    EXPECT_THROW(lien(bagarre, 999), EExceptionReferencementInvalide);
    EXPECT_THROW(lien(999, photo), EExceptionReferencementInvalide);

    EXPECT_EQ(R.RelationIncidentFichier(bagarre, constat), lienConstat);
    EXPECT_EQ(R.RelationIncidentFichier(bagarre, 999), 0u);
    // The result holds the numbers of the files, not those of the links.
    EXPECT_EQ(R.FichiersDIncident(bagarre), TypeListeCardinal({photo, constat}));
    EXPECT_EQ(R.FichiersDIncident(999), TypeListeCardinal());
    // An attached file is enough to keep the incident from being deleted.
    EXPECT_THROW(I.Supprimer({bagarre}), EExceptionReferencementArticleSurSuppression);
}
