/*
 * Turns the task block's settings into a set of companion files and hands it, with the loaded
 * base, to a builder that writes the archive. Failures raised as Exception come back as false plus
 * a text. The single seat's variant decides at opening whether to archive, then goes through the
 * inherited manual run.
 */
#include "school/taches/ArchivageBaseDizudo.h"

#include "school/taches/ConstructeurArchiveBaseComplete.h"
#include "school/taches/TacheArchivageCP.h"

#include "school/parametres/ParametresCPArchivage.h"

#include "data/base/BaseXi.h"
#include "data/net/NetBase.h"

#include "core/socle/Exceptions.h"

bool TArchivageBaseDizudo::ConstruireArchive(const QString &AArchive, const QString &APrecedente,
                                             QString &AErreur) {
    try {
        if (!Tache() || !Tache()->BaseXi() || !Tache()->NetBase() || !Tache()->Bloc()) return false;
        // The settings are copied once, so a single set of options decides the whole archive.
        const TypeParametresArchivage p = Tache()->Bloc()->GetParametres();
        TypeFichiersAnnexesArchive annexes{FAA_LettresTypes, FAA_JournalEvt,     FAA_FichierProfils,
                                           FAA_QCM,          FAA_SignatureEmail, FAA_FormatImpExp};
        if (p.AvecPhoto) annexes.Inclure(FAA_Photos);
        if (p.AvecLettreEnvoyee) annexes.Inclure(FAA_CourriersArchives);
        if (p.AvecDocJoint) annexes.Inclure(FAA_DocumentsJoints);
        // Virtual: false in the base class, true in the single seat's archiver, which therefore
        // adds this companion without overriding the method.
        if (EstArchivageDodudadiv()) annexes.Inclure(FAA_BaseEnMemoireDirecte);
        // The builder is a temporary: it lives until LancerConstruction returns and is destroyed
        // before true is answered.
        TConstructeurArchiveBaseComplete::Creer(*Tache()->BaseXi(),
                                                Tache()->NetBase()->NomFichierBase(), annexes)
            ->LancerConstruction(AArchive, APrecedente);
        return true;
    } catch (const Exception &e) {
        RelancerSiGrave();
        AErreur = e.Message();
        return false;
    }
}

void TArchivageBaseDizudoMultiOptions::ArchiverAOuverture() {
    if (!Tache() || Tache()->EstSuspendue() || !Tache()->NetBase() || !Tache()->Bloc() ||
        !Tache()->NetBase()->AEtat(EtatNetBaseChargee))
        return;
    const TypeParametresArchivage p = Tache()->Bloc()->GetParametres();
    if (!p.ArchivageActif) return;
    // When both options are set this branch wins: one archive is made and the day's archives are
    // not looked up.
    if (p.OptionsArchivage.Contient(oaAChaqueOuverture))
        ArchiverManuellement();
    else if (p.OptionsArchivage.Contient(oaAPremiereOuverture) && AucuneArchiveAujourdhui())
        ArchiverManuellement();
}
