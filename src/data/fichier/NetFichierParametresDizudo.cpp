/*
 * Stops a file that is too new for the program, then passes the base's parameter header through
 * the field serialiser, in the same way for reading and writing. The version test needs the file's
 * version already set in the base, and it throws before LireBlocsParametres touches the stream. A
 * base without a parameter header has no blocks read or written here.
 */
#include "data/fichier/NetFichierParametresDizudo.h"

#include "data/fichier/ExceptionsFichier.h"

#include "data/net/NetBase.h"

#include "core/serialisation/FormatSerialisation.h"

TNetFichierParametresDizudo::TNetFichierParametresDizudo(TNetBase *ABase,
                                                         TClasseFormateurFichier AClasse)
    : TFichierNetBase(ABase, QStringLiteral(".tav"), AClasse) {}

void TNetFichierParametresDizudo::AfterConstruction() {
    TFichierNetBase::AfterConstruction();
    // The virtual call lets a subclass's default replace the .tav given to the parent constructor.
    SetExtension(GetExtensionParDefaut());
}

void TNetFichierParametresDizudo::VerifierVersionUlterieure(TNetBase &ABase) {
    const TPtr<IInformationApplication> &information = ABase.InformationApplication();
    if (!information) return;
    const TypeVersion fichier = ABase.VersionFichier();
    const TypeVersion programme = TypeVersion::Create(TCardinalDynArray(information->Version()));
    const int32_t n = ABase.OffreExtension() ? 2 : 3;
    // For a file 5.2.9 and a program 5.2.4, three numbers give 5.2.9 > 5.2.4 and a refusal with
    // memeVersion true; cut to two, both are 5.2 and the file is accepted.
    const TypeVersion f = TypeVersion::Create(fichier.Numeros.mid(0, n));
    const TypeVersion p = TypeVersion::Create(programme.Numeros.mid(0, n));
    const bool memeVersion = n == 3 && fichier.Numeros.mid(0, 2) == programme.Numeros.mid(0, 2);
    if (f > p)
        throw EExceptionAbandonLectureVersionUlterieure(information.get(), fichier, memeVersion);
}

void TNetFichierParametresDizudo::LireParametres(TPtr<IErreur> &, IFormatter *AFormateur) {
    VerifierVersionUlterieure(*GetBase());
    LireBlocsParametres(AFormateur);
}

void TNetFichierParametresDizudo::LireBlocsParametres(IFormatter *AFormateur) {
    if (TCustomNetDonnee *entete = GetBase()->EnteteParametres())
        TFSTout::Deserialiser(TFSTout::ClassType(), entete->CommeInterface(), AFormateur);
}

void TNetFichierParametresDizudo::EcrireParametres(TPtr<IErreur> &AResultat,
                                                   IFormatter *AFormateur) {
    TFichierNetBase::EcrireParametres(AResultat, AFormateur);
    if (TCustomNetDonnee *entete = GetBase()->EnteteParametres())
        TFSTout::Serialiser(TFSTout::ClassType(), entete->CommeInterface(), AFormateur);
}
