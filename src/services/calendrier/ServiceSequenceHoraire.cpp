/*
 * Maintains one label row per sequence of the day, looked up by rank, not by row number. The three
 * setters go through ModifierSequence, which turns the rank into a row number. The two fillers go
 * through Reconstruire, which replaces the whole table in one transaction.
 */
#include "services/calendrier/ServiceSequenceHoraire.h"

#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresGrille.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"

TAV_RESSOURCE(ServiceSequenceHoraire, RS_SequenceIncorrecte, "Sequence incorrecte")

void TServiceSequenceHoraire::DefinirProxies() {
    const auto info = InfoServiceInvocableAuto<IServiceSequenceHoraire>();
    // The path names the items of the open array, so each element travels as a record of the
    // table.
    info->GetMethodeDeNom(QStringLiteral("InitialiserSequencesDepuis"))
        ->AffecterSerialisateurParametre(
            QStringLiteral("ASequences.Elements"),
            ::Creer<TSerialisateurParametreArticle>(BaseViVur()->XiSequenceHoraire));
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceSequenceHoraireVerifiee::IID));
}

template <class F> void TServiceSequenceHoraire::ModifierSequence(uint32_t ASequence, F AChanger) {
    TXiSequenceHoraire &sequences = *BaseViVur()->XiSequenceHoraire;
    // The table answers 0 for a rank that has no row.
    const uint32_t n = sequences.NumeroDeSequence(ASequence);
    if (n == 0)
        throw Exception(
            ChargerChaineRessourceTraduite(ServiceSequenceHoraire_RS_SequenceIncorrecte));
    ModifierArticle(sequences, n, AChanger);
}

void TServiceSequenceHoraire::ModifierCode(uint32_t ASequence, const QString &ACode) {
    ModifierSequence(ASequence, [&](TypeSequenceHoraire &S) { S.Code = ACode; });
}

void TServiceSequenceHoraire::ModifierAffichageEcran(uint32_t ASequence, bool AAfficher) {
    ModifierSequence(ASequence, [&](TypeSequenceHoraire &S) { S.AffichageEcran = AAfficher; });
}

void TServiceSequenceHoraire::ModifierAffichageImpression(uint32_t ASequence, bool AAfficher) {
    ModifierSequence(ASequence, [&](TypeSequenceHoraire &S) { S.AffichageImpression = AAfficher; });
}

template <class F> void TServiceSequenceHoraire::Reconstruire(F AFaire) {
    TBaseViVur &b = *BaseViVur();
    TXiSequenceHoraire &sequences = *b.XiSequenceHoraire;
    // Opened before the first deletion: an exception from AFaire or from a creation leaves the
    // guard unvalidated, and the former rows come back.
    TGardeTransaction transaction(*BaseXi());
    for (const uint32_t n : sequences.TousLesNumeros()) sequences.Supprimer({n});
    const uint32_t nombre = b.ParametresGrille->GetSequencesParJour();
    // Ranks start at 0: with 3 sequences per day the rows created are 0, 1 and 2. With 0 the table
    // ends empty.
    for (uint32_t s = 0; s < nombre; ++s) {
        TypeSequenceHoraire r = sequences.Defaut();
        r.Sequence = s;
        AFaire(s, r);
        sequences.Creer(r);
    }
    transaction.Valider();
}

void TServiceSequenceHoraire::RemplirSequencesParDefaut() {
    Reconstruire([](uint32_t S, TypeSequenceHoraire &R) {
        // Codes count from 1 while ranks count from 0, so rank 0 is shown as "1".
        R.Code = QString::number(S + 1);
        R.AffichageEcran = true;
        R.AffichageImpression = true;
    });
}

void TServiceSequenceHoraire::InitialiserSequencesDepuis(
    std::span<const TypeSequenceHoraire> ASequences) {
    Reconstruire([&](uint32_t S, TypeSequenceHoraire &R) {
        // The position in the array decides, not the element's own Sequence field. With 4
        // sequences per day and 2 elements, ranks 0 and 1 are copied and ranks 2 and 3 keep the
        // defaults; with 6 elements the last two are ignored.
        if (S >= ASequences.size()) return;
        R.Code = ASequences[S].Code;
        R.AffichageEcran = ASequences[S].AffichageEcran;
        R.AffichageImpression = ASequences[S].AffichageImpression;
    });
}
