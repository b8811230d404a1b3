/*
 * Tells the generic proxy how to serialise the row numbers of service operations, either by
 * matching parameter names across the operations or by naming one parameter whose table depends on
 * a genre.
 */
#include "services/rencontres/DescriptionRencontres.h"

#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/types/GenreRencontre.h"

#include "core/services/InfoServiceInvocable.h"

void LierNumerosParNom(TInfoServiceInvocable &AInfo,
                       std::initializer_list<TypeLienNumeroRencontre> ALiens) {
    for (TInfoMethodeServiceInvocable *m : AInfo.Methodes)
        for (int32_t i = 0; i < m->NombreParametres(); ++i) {
            const QString nom = m->GetInfoParametre(i)->Nom;
            for (const TypeLienNumeroRencontre &l : ALiens) {
                const QString chemin = QString::fromLatin1(l.Chemin);
                // A link for "ARencontres.Elements" matches the parameter ARencontres, but the
                // serialiser is set under the full path, so on the array's numbers. A link that
                // matches no parameter is passed over without a word.
                if (chemin == nom || chemin == nom + QStringLiteral(".Elements"))
                    m->AffecterSerialisateurParametre(
                        chemin, ::Creer<TSerialisateurNumeroArticle>(l.Table));
            }
        }
}

void CouplerNumeroEtGenreRencontre(TBaseViVur &ABase, TInfoServiceInvocable &AInfo,
                                   const char *AOperation, const char *AChemin,
                                   const char *AGenre) {
    // AOperation has to name an operation already described in AInfo.
    TInfoMethodeServiceInvocable *m = AInfo.GetMethodeDeNom(QString::fromLatin1(AOperation));
    const QString chemin = QString::fromLatin1(AChemin);
    m->AffecterSerialisateurParametre(chemin,
                                      ::Creer<TSerialisateurNumeroEtGenreArticle>(
                                          ABase.Association().TablesDeGenre<TypeGenreRencontre>()));
    // Without this coupling the serialiser has the tables by genre but not the parameter that
    // picks one.
    m->AjouterCouplage(chemin, QString::fromLatin1(AGenre));
}
