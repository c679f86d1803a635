// Prepended to the programs run under node: the process's environment
// reaches getenv as it does natively (VELDAMO_TEST_SEED and the like).
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  if (typeof ENV !== 'undefined') Object.assign(ENV, process.env);
});
